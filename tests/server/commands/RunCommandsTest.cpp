#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace {

using gs::ServerErrorCode;
using zs::test::CommandHarness;

constexpr std::int32_t DAY = 86400;

class RunCommandsTest : public ::testing::Test {
 protected:
  CommandHarness mHarness;
  std::string mUuid = mHarness.Login();

  int Begin(std::vector<std::pair<std::string, std::uint32_t>> tools, pb::GameBeginResponse* reply = nullptr) {
    pb::GameBeginRequest request;
    request.set_uuid(mUuid);
    for (const auto& [id, num] : tools) {
      pb::Item* item = request.add_use();
      item->set_id(id);
      item->set_num(num);
    }
    auto result = mHarness.Send<pb::GameBeginResponse>(GameCommandId::GAME_BEGIN, request);
    if (reply) *reply = result.reply;
    return result.errorCode;
  }
  int End(std::int32_t time, std::uint32_t box, std::uint32_t coin) {
    pb::GameEndRequest request;
    request.set_uuid(mUuid);
    request.set_time(time);
    request.set_box(box);
    request.set_coin(coin);
    return mHarness.Send<pb::GameEndResponse>(GameCommandId::GAME_END, request).errorCode;
  }
  int Revive(std::uint32_t cash) {
    pb::GameReviveRequest request;
    request.set_uuid(mUuid);
    request.set_cash(cash);
    return mHarness.Send<pb::GameReviveResponse>(GameCommandId::GAME_REVIVE, request).errorCode;
  }
  std::int64_t AccountId() { return mHarness.Account(mUuid).id; }
};

TEST_F(RunCommandsTest, AStartTakesTheToolsFromTheStockAndTellsWhatTheBagReceives) {
  mHarness.GiveItem(mUuid, "Item6001", 2);
  mHarness.GiveItem(mUuid, "Item6006", 1);
  pb::GameBeginResponse reply;
  ASSERT_EQ(Begin({{"Item6001", 1}, {"Item6006", 1}, {"Item6001", 1}}, &reply), 0);
  EXPECT_EQ(mHarness.store().accounts().Items(AccountId()), std::vector<gs::StoreItem>{});
  ASSERT_EQ(reply.receive_size(), 5);  // two Item6001 of two stacks each, one Item6006 of one
  EXPECT_EQ(reply.receive(0).id(), "Item5001");
  EXPECT_EQ(reply.receive(0).num(), 3u);
  EXPECT_EQ(reply.receive(2).id(), "Item2001");
  EXPECT_TRUE(mHarness.store().runs().Find(AccountId()));
}

TEST_F(RunCommandsTest, AStartWithoutToolsIsARunToo) {
  ASSERT_EQ(Begin({}), 0);
  EXPECT_TRUE(mHarness.store().runs().Find(AccountId()));
}

TEST_F(RunCommandsTest, TheEndPaysTheRewardOfTheDaysSurvivedOnceAndEndsTheRun) {
  mHarness.Give(mUuid, 10, 0, 1);
  ASSERT_EQ(Begin({}), 0);
  ASSERT_EQ(End(3 * DAY + 5000, 0, 300), 0);
  EXPECT_EQ(mHarness.Account(mUuid).coins, 310);
  EXPECT_FALSE(mHarness.store().runs().Find(AccountId()));
  EXPECT_EQ(End(3 * DAY + 5000, 0, 300), ServerErrorCode::NOT_ALLOWED);

  ASSERT_EQ(Begin({}), 0);
  ASSERT_EQ(End(12 * DAY, 2, 0), 0);
  EXPECT_EQ(mHarness.Account(mUuid).boxes, 3);
}

TEST_F(RunCommandsTest, AnEndWhoseRewardDoesNotMatchItsTimeIsRefused) {
  ASSERT_EQ(Begin({}), 0);
  EXPECT_EQ(End(12 * DAY, 3, 0), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(End(2 * DAY, 0, 300), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(End(-1, 0, 0), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_TRUE(mHarness.store().runs().Find(AccountId()));
  EXPECT_EQ(End(0, 0, 0), 0);
}

TEST_F(RunCommandsTest, RebirthsCostDiamondsAtPricesTheRunCanHaveReached) {
  mHarness.Give(mUuid, 0, 900);
  ASSERT_EQ(Begin({}), 0);
  EXPECT_EQ(Revive(100), 0);
  EXPECT_EQ(Revive(100), 0);
  EXPECT_EQ(Revive(100), ServerErrorCode::BAD_ARGUMENT);  // the third rebirth costs at least 300
  EXPECT_EQ(Revive(300), 0);
  EXPECT_EQ(Revive(300), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Revive(500), ServerErrorCode::NOT_ENOUGH_DIAMONDS);
  EXPECT_EQ(mHarness.Account(mUuid).diamonds, 400);
  EXPECT_EQ(mHarness.store().runs().Find(AccountId())->revives, 3);
  // A new run starts counting again.
  ASSERT_EQ(Begin({}), 0);
  EXPECT_EQ(Revive(100), 0);
}

}  // namespace
