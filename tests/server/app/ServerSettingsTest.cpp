/*
 * Checks the server's settings: how a JSON text is laid over the defaults, and the rules computed
 * from them for run rewards, revive prices and day numbers. ApplyJson returns nothing on success
 * and otherwise a message.
 */
#include "server/app/ServerSettings.h"

#include <gtest/gtest.h>

namespace {

using gs::ServerSettings;

TEST(ServerSettingsTest, JsonOverridesNamedMembersAndKeepsTheRest) {
  ServerSettings settings;
  const auto error = ServerSettings::ApplyJson(
      R"({"newAccountCoins": 500, "gmDisplayId": "1234567", "notices": {"EN_US": "hi"},
          "giftCodes": [{"code": "SPRING", "boxes": 2, "items": [{"id": "Item6001", "num": 1}], "maxUses": 10}]})",
      settings);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(settings.newAccount.coins, 500);
  EXPECT_EQ(settings.gmDisplayId, "1234567");
  EXPECT_EQ(settings.notices, (std::map<std::string, std::string>{{"EN_US", "hi"}}));
  ASSERT_EQ(settings.giftCodes.size(), 1u);
  EXPECT_EQ(settings.giftCodes[0].boxes, 2);
  EXPECT_EQ(settings.giftCodes[0].maxUses, 10);
  EXPECT_EQ(settings.adRewardCoins, 100);  // untouched
}

TEST(ServerSettingsTest, ABadFileChangesNothingAndNamesTheMember) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // The second case matters most: its first member is valid, yet the coins must still be 0
  // afterwards, so no value may be applied before the whole text has been accepted.
  const Case cases[] = {
      {R"({"adRewardCoins": "many"})", "adRewardCoins"},
      {R"({"newAccountCoins": 5, "noSuchSetting": 1})", "noSuchSetting"},
      {R"({"giftCodes": [{"boxes": 1}]})", "code"},
      {R"({"reviveDiamondPrices": []})", "reviveDiamondPrices"},
      {R"({"newAccountDiamonds": -1})", "newAccountDiamonds"},
      {R"([1, 2])", "object"},
      {R"({"adRewardCoins": )", "JSON"},
  };
  for (const Case& c : cases) {
    ServerSettings settings;
    const auto error = ServerSettings::ApplyJson(c.json, settings);
    ASSERT_TRUE(error) << c.json;
    EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
    EXPECT_EQ(settings.newAccount.coins, 0) << c.json;
  }
}

TEST(ServerSettingsTest, RunRewardsFollowTheGamesTable) {
  const ServerSettings settings;
  // Each row is a day, then the boxes and coins expected for it. Days 1 to 4 pay 100 coins a day
  // and no box, so day 4 gives 400; from day 5 on there are only boxes, one more at 5, 10, 20 and
  // 50. The rows sit on both sides of these steps.
  const std::pair<std::int64_t, std::pair<std::int64_t, std::int64_t>> cases[] = {
      {0, {0, 0}}, {1, {0, 100}}, {4, {0, 400}}, {5, {1, 0}}, {9, {1, 0}},
      {10, {2, 0}}, {19, {2, 0}}, {20, {3, 0}}, {49, {3, 0}}, {50, {4, 0}}, {300, {4, 0}}};
  for (const auto& [day, reward] : cases) {
    EXPECT_EQ(settings.FinishBoxes(day), reward.first) << "day " << day;
    EXPECT_EQ(settings.FinishCoins(day), reward.second) << "day " << day;
  }
}

// The second argument is the count known to the server, and the real one may be higher. With 0
// known, 300 is fine because it comes later in the list; with 2 known, 100 is already behind. Past
// the end of the list the last price stays, so 500 holds at 7.
TEST(ServerSettingsTest, ARevivePriceMayOnlyBeOneTheRealRebirthCountCanReach) {
  const ServerSettings settings;  // 100, 100, 300, 500
  EXPECT_TRUE(settings.IsRevivePrice(100, 0));
  EXPECT_TRUE(settings.IsRevivePrice(300, 0));  // free and advert rebirths are not reported
  EXPECT_TRUE(settings.IsRevivePrice(500, 7));
  EXPECT_FALSE(settings.IsRevivePrice(100, 2));
  EXPECT_FALSE(settings.IsRevivePrice(300, 3));
  EXPECT_FALSE(settings.IsRevivePrice(1, 0));
  EXPECT_FALSE(settings.IsRevivePrice(0, 0));
}

TEST(ServerSettingsTest, DaysTurnOverAtMidnightUtcPlusTheOffset) {
  ServerSettings settings;
  EXPECT_EQ(settings.DayNumber(86399), 0);
  EXPECT_EQ(settings.DayNumber(86400), 1);
  // The offset is added before dividing by 86400: 82799 + 3600 = 86399 is still day 0, and 82800 +
  // 3600 = 86400 begins day 1.
  settings.dayOffsetSeconds = 3600;
  EXPECT_EQ(settings.DayNumber(86399 - 3600), 0);
  EXPECT_EQ(settings.DayNumber(86400 - 3600), 1);
}

}  // namespace
