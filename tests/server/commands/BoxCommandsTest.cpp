/*
 * Checks the opening of boxes, the coins paid for a skill that can rise no further, and the daily
 * share box. The fixture replaces the random source with a scripted one, so a test first gives the
 * account boxes, then queues the draws and then opens. It compares the reply with the account,
 * skill level and stock in the store, as both must tell the same result.
 */
#include "tests/server/ServerTestSupport.h"
#include "tests/support/ScriptedRandom.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace {

using gs::ServerErrorCode;
using gs::StoreItem;
using zs::test::CommandHarness;

// The fixture's box table: batch 1 coins 50 (r <= 10) or diamonds 10; batch 2
// Skill02 x1 (r <= 10) or Skill03 x2; batches 3 and 4 food Item5001 x2 and x1,
// which stack.
class BoxCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { mRandom = &zs::test::ScriptedRandom::Install(); }
  // Puts the normal source back, so that later tests in the same process do not draw from this
  // script.
  void TearDown() override { eng::Random::ResetSource(); }

  // Queues one draw for each of the four batches, in batch order. The tests choose only the first
  // two; the food batches get 0.
  void QueueBox(int batch1, int batch2) {
    for (int r : {batch1, batch2, 0, 0}) mRandom->QueueInt(r);
  }
  CommandHarness::Result<pb::OpenBoxNewResponse> Open() {
    pb::OpenBoxNewRequest request;
    request.set_uuid(mUuid);
    return mHarness.Send<pb::OpenBoxNewResponse>(GameCommandId::OPEN_BOX_NEW, request);
  }
  // Reports a skill and a count that were turned into coins, as the game does after a box.
  CommandHarness::Result<pb::ChangeCoinResponse> ChangeCoin(const std::string& id, std::uint32_t num) {
    pb::ChangeCoinRequest request;
    request.set_uuid(mUuid);
    pb::Item* item = request.add_change_item();
    item->set_id(id);
    item->set_num(num);
    return mHarness.Send<pb::ChangeCoinResponse>(GameCommandId::CHANGE_COIN, request);
  }
  std::int64_t Level(const std::string& skill) {
    return mHarness.store().accounts().SkillLevel(mHarness.Account(mUuid).id, skill);
  }
  std::vector<StoreItem> Stock() { return mHarness.store().accounts().Items(mHarness.Account(mUuid).id); }

  zs::test::ScriptedRandom* mRandom = nullptr;
  CommandHarness mHarness;
  // Must stay below mHarness: members are initialised in the order of declaration, and Login needs
  // the finished harness. It also runs before SetUp, so the login does not touch the scripted
  // source.
  std::string mUuid = mHarness.Login();
};

TEST_F(BoxCommandsTest, AnOpenedBoxIsDrawnByTheServerAndTakenIntoTheAccount) {
  mHarness.Give(mUuid, 5, 0, 2);
  // 0 draws the 50 coins and 5 the single Skill02, both being at most 10. The account had 5 coins,
  // hence 55 below.
  QueueBox(0, 5);
  auto result = Open();
  ASSERT_EQ(result.errorCode, 0);
  ASSERT_EQ(result.reply.get_item_size(), 3);
  EXPECT_EQ(result.reply.get_item(0).id(), "Item7001");
  EXPECT_EQ(result.reply.get_item(0).num(), 50u);
  EXPECT_EQ(result.reply.get_item(1).id(), "Skill02");
  EXPECT_EQ(result.reply.get_item(2).id(), "Item5001");
  EXPECT_EQ(result.reply.get_item(2).num(), 3u);  // two batches of a food merge

  const gs::AccountRow account = mHarness.Account(mUuid);
  EXPECT_EQ(account.boxes, 1);
  EXPECT_EQ(account.coins, 55);
  EXPECT_EQ(Level("Skill02"), 1);  // learned by its first item, which also counts as a chip
  EXPECT_EQ(Stock(), (std::vector<StoreItem>{{"Skill02", 1}, {"Item5001", 3}}));
  // Opening a box uses exactly the four queued draws.
  EXPECT_EQ(mRandom->pendingInts(), 0u);
}

TEST_F(BoxCommandsTest, ASkillAtItsHighestLevelIsPaidInCoinsAndItsReportAcceptedOnce) {
  mHarness.Give(mUuid, 0, 0, 1);
  QueueBox(15, 15);  // diamonds, Skill03 x2 (highest level 1)
  ASSERT_EQ(Open().errorCode, 0);
  const gs::AccountRow account = mHarness.Account(mUuid);
  EXPECT_EQ(account.diamonds, 10);
  EXPECT_EQ(account.coins, 25);  // its turnChipValue, whatever the count
  EXPECT_EQ(Level("Skill03"), 1);
  EXPECT_EQ(Stock(), (std::vector<StoreItem>{{"Item5001", 3}}));

  // The box gave two, so a report of one is refused. That refusal does not use up the pending
  // report, since the right count is accepted next.
  EXPECT_EQ(ChangeCoin("Skill03", 1).errorCode, ServerErrorCode::NOT_ALLOWED);
  auto change = ChangeCoin("Skill03", 2);
  ASSERT_EQ(change.errorCode, 0);
  EXPECT_EQ(change.reply.coin(), 25u);
  EXPECT_EQ(mHarness.Account(mUuid).coins, 25);  // already paid with the box
  EXPECT_EQ(ChangeCoin("Skill03", 2).errorCode, ServerErrorCode::NOT_ALLOWED);
}

TEST_F(BoxCommandsTest, NoBoxNoDraw) {
  auto result = Open();
  EXPECT_EQ(result.errorCode, ServerErrorCode::NOT_ENOUGH_ITEMS);
  EXPECT_EQ(mRandom->pendingInts(), 0u);
}

TEST_F(BoxCommandsTest, TheShareBoxComesOnceADay) {
  pb::GameShareBoxRequest request;
  request.set_uuid(mUuid);
  EXPECT_EQ(mHarness.Send<pb::GameShareBoxResponse>(GameCommandId::GAME_SHARE_BOX, request).errorCode, 0);
  EXPECT_EQ(mHarness.Send<pb::GameShareBoxResponse>(GameCommandId::GAME_SHARE_BOX, request).errorCode,
            ServerErrorCode::NOT_ALLOWED);
  // A full day's worth of seconds reaches the next day number whatever the time of day at the
  // start.
  mHarness.AdvanceSeconds(86400);
  EXPECT_EQ(mHarness.Send<pb::GameShareBoxResponse>(GameCommandId::GAME_SHARE_BOX, request).errorCode, 0);
  // One box from each granted request; the refused one between them added none.
  EXPECT_EQ(mHarness.Account(mUuid).boxes, 2);
}

}  // namespace
