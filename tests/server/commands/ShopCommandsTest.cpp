#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace {

using gs::ServerErrorCode;
using zs::test::CommandHarness;

constexpr std::uint32_t DIAMONDS = 1;
constexpr std::uint32_t COINS = 2;

class ShopCommandsTest : public ::testing::Test {
 protected:
  CommandHarness mHarness;
  std::string mUuid = mHarness.Login();

  int Buy(const std::string& id, std::uint32_t shopType) {
    pb::GameConsumeRequest request;
    request.set_uuid(mUuid);
    request.set_shop_type(shopType);
    request.set_shop_item(id);
    return mHarness.Send<pb::GameConsumeResponse>(GameCommandId::GAME_CONSUME, request).errorCode;
  }
  int BeginRun() {
    pb::GameBeginRequest request;
    request.set_uuid(mUuid);
    return mHarness.Send<pb::GameBeginResponse>(GameCommandId::GAME_BEGIN, request).errorCode;
  }
  int AdReward() {
    pb::GameAdItemRequest request;
    request.set_uuid(mUuid);
    return mHarness.Send<pb::GameAdItemResponse>(GameCommandId::GAME_AD_ITEM, request).errorCode;
  }
  gs::AccountRow Account() { return mHarness.Account(mUuid); }
};

TEST_F(ShopCommandsTest, ToolsAreBoughtOneAtATimeInTheirOwnCurrency) {
  mHarness.Give(mUuid, 150, 40);
  ASSERT_EQ(Buy("Item6001", COINS), 0);  // priced in coins
  ASSERT_EQ(Buy("Item6006", DIAMONDS), 0);
  EXPECT_EQ(Account().coins, 0);
  EXPECT_EQ(Account().diamonds, 0);
  EXPECT_EQ(mHarness.store().accounts().Items(Account().id),
            (std::vector<gs::StoreItem>{{"Item6001", 1}, {"Item6006", 1}}));
  EXPECT_EQ(Buy("Item6001", COINS), ServerErrorCode::NOT_ENOUGH_COINS);
  mHarness.Give(mUuid, 500, 500);
  EXPECT_EQ(Buy("Item6001", DIAMONDS), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Buy("Item6006", COINS), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Buy("Item5099", DIAMONDS), ServerErrorCode::BAD_ARGUMENT);  // not offered before a run
}

TEST_F(ShopCommandsTest, AHeroOrBlueprintIsUnlockedOnceForItsPrice) {
  mHarness.Give(mUuid, 5000, 400);
  ASSERT_EQ(Buy("ShopItem017", DIAMONDS), 0);
  ASSERT_EQ(Buy("ShopItem011", DIAMONDS), 0);
  EXPECT_EQ(Account().diamonds, 50);
  EXPECT_EQ(Buy("ShopItem017", DIAMONDS), ServerErrorCode::NOT_ALLOWED);
  ASSERT_EQ(Buy("ShopItem013", COINS), 0);  // a coin blueprint, should a client report one
  EXPECT_EQ(Account().coins, 3800);
  EXPECT_EQ(mHarness.store().accounts().Unlocks(Account().id),
            (std::vector<std::string>{"ShopItem017", "ShopItem011", "ShopItem013"}));
  EXPECT_EQ(Buy("ShopItem013", DIAMONDS), ServerErrorCode::BAD_ARGUMENT);  // a coin row paid in diamonds
}

TEST_F(ShopCommandsTest, SupplyPacksNeedARunAndKeepToTheirLimitPerRun) {
  mHarness.Give(mUuid, 1000, 100);
  EXPECT_EQ(Buy("ShopItem002", DIAMONDS), ServerErrorCode::NOT_ALLOWED);
  ASSERT_EQ(BeginRun(), 0);
  ASSERT_EQ(Buy("ShopItem002", DIAMONDS), 0);
  EXPECT_EQ(Buy("ShopItem002", DIAMONDS), ServerErrorCode::NOT_ALLOWED);  // one per run
  EXPECT_EQ(Account().diamonds, 70);
  ASSERT_EQ(BeginRun(), 0);
  EXPECT_EQ(Buy("ShopItem002", DIAMONDS), 0);
}

TEST_F(ShopCommandsTest, UnknownIdsAndShopTypesAreRefused) {
  mHarness.Give(mUuid, 1000, 1000);
  EXPECT_EQ(Buy("ShopItem999", DIAMONDS), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Buy("", DIAMONDS), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Buy("ShopItem017", 0), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Buy("ShopItem017", 3), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Account().diamonds, 1000);
}

TEST_F(ShopCommandsTest, TheAdvertRewardComesAtMostOnceInItsInterval) {
  ASSERT_EQ(AdReward(), 0);
  EXPECT_EQ(Account().coins, 100);
  mHarness.AdvanceSeconds(839);
  EXPECT_EQ(AdReward(), ServerErrorCode::NOT_ALLOWED);
  mHarness.AdvanceSeconds(1);
  EXPECT_EQ(AdReward(), 0);
  EXPECT_EQ(Account().coins, 200);
}

TEST_F(ShopCommandsTest, TheGameMasterAccountGetsTheAdvertRewardWheneverItAsks) {
  mHarness.settings().gmDisplayId = Account().displayId;
  ASSERT_EQ(AdReward(), 0);
  ASSERT_EQ(AdReward(), 0);
  EXPECT_EQ(Account().coins, 200);
}

}  // namespace
