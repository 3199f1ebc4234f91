#include "tests/server/ServerTestSupport.h"
#include "tests/support/ScriptedRandom.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace {

using gs::ServerErrorCode;
using zs::test::CommandHarness;

class ReplayTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::Random::ResetSource(); }

  std::string BuyFrame(const std::string& id, std::uint32_t shopType, std::int32_t number) {
    pb::GameConsumeRequest request;
    request.set_uuid(mUuid);
    request.set_shop_type(shopType);
    request.set_shop_item(id);
    return GameFrameCodec::EncodeRequest(GameCommandId::GAME_CONSUME, request.SerializeAsString(), number);
  }
  gs::AccountRow Account() { return mHarness.Account(mUuid); }

  CommandHarness mHarness;
  std::string mUuid = mHarness.Login();
};

TEST_F(ReplayTest, ARetriedFrameGetsTheStoredReplyAndIsAppliedOnce) {
  mHarness.Give(mUuid, 300, 0);
  const std::string frame = BuyFrame("Item6001", 2, 5);
  const std::string first = mHarness.dispatcher().Handle(frame, CommandHarness::ORIGIN);
  const std::string retry = mHarness.dispatcher().Handle(frame, CommandHarness::ORIGIN);
  EXPECT_EQ(GameFrameCodec::DecodeReply(first).status, GameFrameCodec::Reply::Status::Success);
  EXPECT_EQ(retry, first);
  EXPECT_EQ(Account().coins, 150);
  EXPECT_EQ(mHarness.store().accounts().ItemCount(Account().id, "Item6001"), 1);
}

TEST_F(ReplayTest, ARetriedBoxOpeningShowsTheSameContentsWithoutASecondDraw) {
  auto& random = zs::test::ScriptedRandom::Install();
  for (int r : {0, 5, 0, 0}) random.QueueInt(r);  // one box's draws only
  mHarness.Give(mUuid, 0, 0, 2);
  pb::OpenBoxNewRequest request;
  request.set_uuid(mUuid);
  const std::string frame = GameFrameCodec::EncodeRequest(GameCommandId::OPEN_BOX_NEW, request.SerializeAsString(), 9);
  const std::string first = mHarness.dispatcher().Handle(frame, CommandHarness::ORIGIN);
  EXPECT_EQ(mHarness.dispatcher().Handle(frame, CommandHarness::ORIGIN), first);
  EXPECT_EQ(Account().boxes, 1);
  EXPECT_EQ(Account().coins, 50);
}

TEST_F(ReplayTest, TheSameNumberWithOtherBytesIsANewRequest) {
  mHarness.Give(mUuid, 150, 40);
  ASSERT_EQ(mHarness.SendFrame(BuyFrame("Item6001", 2, 5)).errorCode, 0);
  ASSERT_EQ(mHarness.SendFrame(BuyFrame("Item6006", 1, 5)).errorCode, 0);
  EXPECT_EQ(Account().coins, 0);
  EXPECT_EQ(Account().diamonds, 0);
}

TEST_F(ReplayTest, ARefusedFrameIsNotKeptSoItsRetryCanSucceedLater) {
  const std::string frame = BuyFrame("Item6001", 2, 6);
  EXPECT_EQ(mHarness.SendFrame(frame).errorCode, ServerErrorCode::NOT_ENOUGH_COINS);
  mHarness.Give(mUuid, 150, 0);
  EXPECT_EQ(mHarness.SendFrame(frame).errorCode, 0);
  EXPECT_EQ(Account().coins, 0);
}

TEST_F(ReplayTest, ANewLoginStartsANewProcessWhoseNumbersMeanNewRequests) {
  mHarness.Give(mUuid, 300, 0);
  const std::string frame = BuyFrame("Item6001", 2, 3);
  ASSERT_EQ(mHarness.SendFrame(frame).errorCode, 0);
  mHarness.Login();  // the game started again and counts from 1
  ASSERT_EQ(mHarness.SendFrame(frame).errorCode, 0);
  EXPECT_EQ(Account().coins, 0);
  EXPECT_EQ(mHarness.store().accounts().ItemCount(Account().id, "Item6001"), 2);
}

TEST_F(ReplayTest, TheSameLoginFrameOfALaterLaunchGetsTheAccountAsItIsNow) {
  // Every launch sends a byte-identical login with the same number.
  pb::GameLoginRequest request;
  request.set_channel("Google");
  request.set_data(R"({"id":"player-1"})");
  const std::string frame = GameFrameCodec::EncodeRequest(GameCommandId::GAME_LOGIN, request.SerializeAsString(), 2);
  pb::GameLoginResponse before;
  ASSERT_TRUE(before.ParseFromString(mHarness.SendFrame(frame).payload));
  mHarness.Give(mUuid, 150, 0);
  ASSERT_EQ(mHarness.SendFrame(BuyFrame("Item6001", 2, 3)).errorCode, 0);
  mHarness.AdvanceSeconds(86400);
  pb::GameLoginResponse after;
  ASSERT_TRUE(after.ParseFromString(mHarness.SendFrame(frame).payload));
  EXPECT_EQ(after.uuid(), before.uuid());
  EXPECT_EQ(after.coin(), 0u);
  ASSERT_EQ(after.bag_size(), 1);
  EXPECT_EQ(after.sign_status(), before.sign_status() + 1);
}

TEST_F(ReplayTest, OldRepliesAreForgottenAtALoginAfterTheirKeepingTime) {
  mHarness.Give(mUuid, 150, 0);
  ASSERT_EQ(mHarness.SendFrame(BuyFrame("Item6001", 2, 3)).errorCode, 0);
  mHarness.Login("someone-else");
  EXPECT_EQ(mHarness.store().replies().Count(), 1);
  mHarness.AdvanceSeconds(mHarness.settings().replyKeepSeconds + 1);
  mHarness.Login("someone-else");
  EXPECT_EQ(mHarness.store().replies().Count(), 0);
}

}  // namespace
