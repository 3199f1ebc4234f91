#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace {

using gs::ServerErrorCode;
using zs::test::CommandHarness;

class SkillAndDailyCommandsTest : public ::testing::Test {
 protected:
  CommandHarness mHarness;
  std::string mUuid = mHarness.Login();
  std::int64_t mId = mHarness.Account(mUuid).id;

  int LevelUp(const std::string& skill) {
    pb::LevelUpSkillRequest request;
    request.set_uuid(mUuid);
    request.set_id(skill);
    return mHarness.Send<pb::LevelUpSkillResponse>(GameCommandId::LEVEL_UP_SKILL, request).errorCode;
  }
  int Daily(std::uint32_t type) {
    pb::DailyRequest request;
    request.set_uuid(mUuid);
    request.set_daily_type(type);
    return mHarness.Send<pb::DailyResponse>(GameCommandId::DAILY, request).errorCode;
  }
  void SetCheckInDays(std::int64_t days) {
    gs::AccountRow account = mHarness.Account(mUuid);
    account.checkInDays = days;
    mHarness.store().accounts().Update(account);
  }
};

// Skill02 costs 5 chips to level 2 and 10 to level 3, its highest.
TEST_F(SkillAndDailyCommandsTest, ALevelUpSpendsTheChipsOfTheCurrentLevel) {
  mHarness.store().accounts().SetSkillLevel(mId, "Skill02", 1);
  mHarness.GiveItem(mUuid, "Skill02", 15);
  ASSERT_EQ(LevelUp("Skill02"), 0);
  EXPECT_EQ(mHarness.store().accounts().ItemCount(mId, "Skill02"), 10);
  ASSERT_EQ(LevelUp("Skill02"), 0);
  EXPECT_EQ(mHarness.store().accounts().SkillLevel(mId, "Skill02"), 3);
  EXPECT_TRUE(mHarness.store().accounts().Items(mId).empty());  // the emptied stock entry goes
  EXPECT_EQ(LevelUp("Skill02"), ServerErrorCode::NOT_ALLOWED);
}

TEST_F(SkillAndDailyCommandsTest, OnlyALearnedSkillWithEnoughChipsGoesUp) {
  mHarness.GiveItem(mUuid, "Skill02", 50);
  EXPECT_EQ(LevelUp("Skill02"), ServerErrorCode::NOT_ALLOWED);  // never learned
  mHarness.store().accounts().SetSkillLevel(mId, "Skill03", 1);
  EXPECT_EQ(LevelUp("Skill03"), ServerErrorCode::NOT_ALLOWED);  // highest level 1
  EXPECT_EQ(LevelUp("Skill01"), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(LevelUp("Skill99"), ServerErrorCode::BAD_ARGUMENT);
  mHarness.store().accounts().SetSkillLevel(mId, "Skill02", 2);
  ASSERT_TRUE(mHarness.store().accounts().TakeItem(mId, "Skill02", 41));
  EXPECT_EQ(LevelUp("Skill02"), ServerErrorCode::NOT_ENOUGH_ITEMS);  // 9 of 10
  EXPECT_EQ(mHarness.store().accounts().SkillLevel(mId, "Skill02"), 2);
}

TEST_F(SkillAndDailyCommandsTest, TheCheckInBlueprintNeedsSevenDaysAndComesOnce) {
  SetCheckInDays(6);
  EXPECT_EQ(Daily(1), ServerErrorCode::NOT_ALLOWED);
  SetCheckInDays(7);
  ASSERT_EQ(Daily(1), 0);
  EXPECT_TRUE(mHarness.Account(mUuid).blueprintTaken);
  // The unlock travels as the shop row that unlocks the blueprint's item.
  EXPECT_EQ(mHarness.store().accounts().Unlocks(mId), std::vector<std::string>{"ShopItem020"});
  EXPECT_EQ(Daily(1), ServerErrorCode::NOT_ALLOWED);
}

TEST_F(SkillAndDailyCommandsTest, VideoAndShareRewardsAreABoxEachOnceADay) {
  ASSERT_EQ(Daily(2), 0);
  ASSERT_EQ(Daily(3), 0);
  EXPECT_EQ(Daily(2), ServerErrorCode::NOT_ALLOWED);
  EXPECT_EQ(Daily(3), ServerErrorCode::NOT_ALLOWED);
  EXPECT_EQ(mHarness.Account(mUuid).boxes, 2);
  mHarness.AdvanceSeconds(86400);
  EXPECT_EQ(Daily(2), 0);
  EXPECT_EQ(mHarness.Account(mUuid).boxes, 3);
  EXPECT_EQ(Daily(0), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Daily(4), ServerErrorCode::BAD_ARGUMENT);
}

}  // namespace
