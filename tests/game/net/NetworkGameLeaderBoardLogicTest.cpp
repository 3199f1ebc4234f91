/*
 * Sends leaderboard uploads to the fixture's local HTTPS server and checks the frame that arrives,
 * the log and the account record left behind. A test serves its reply first, then calls Upload,
 * then steps frames until a log line tells that the reply was handled, because the upload takes no
 * completion callback. The counters and recorded dialogs of the base fixture show whether the
 * upload disturbed the player.
 */
#include "game/net/NetworkGameLeaderBoardLogic.h"

#include "engine/core/Log.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameDateTime.h"
#include "game/data/records/VoManger.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"
#include "tests/game/net/NetRequestTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using net_test::NetRequestTest;
using net_test::RecordingRetryDialog;
using zs::test::StepFrames;
using zs::test::StepUntil;

constexpr const char* PLAYER = "player-uuid-0042";

class NetworkGameLeaderBoardLogicTest : public NetRequestTest {
 protected:
  // The base set-up runs first, because the account is written into the state it prepares. Id and
  // nickname must be in place before Upload, which passes neither of them.
  void SetUp() override {
    NetRequestTest::SetUp();
    AppVo& account = *VoManger::instance().appVo;
    account.playerID = PLAYER;
    account.playerNickName = "Night Runner";
  }
  void TearDown() override {
    VoManger::ResetInstance();
    NetRequestTest::TearDown();
  }

  // The total is set before Recalculate, so the clock handed over has been recalculated from it.
  static void Upload(int seconds) {
    GameDateTime clock;
    clock.secondFromStart = seconds;
    clock.Recalculate();
    NetworkGameLeaderBoardLogic::SendFinishTimeToLeaderboard(clock);
  }
  // Waits until the upload's reply was handled.
  bool WaitForReply() {
    return StepUntil([&] { return mLog->Contains(eng::LogType::Info, "Upload to Leaderboard succeed"); });
  }
  // Looks through the captured lines of every log type for the whole id; a shortened id in a line
  // is no match.
  bool AnyLineHoldsTheFullId(const std::string& id) const {
    for (const auto& line : mLog->lines()) {
      if (line.text.find(id) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(NetworkGameLeaderBoardLogicTest, UploadCarriesTheRunAndNeverBlocks) {
  pb::UploadRankResponse reply;
  reply.set_uuid(PLAYER);
  ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  // 172800 + 10800 + 2700 = 186300 seconds. The same total is expected in the request, so a run
  // longer than a day must not wrap at midnight.
  Upload(2 * 86400 + 3 * 3600 + 45 * 60);
  ASSERT_TRUE(WaitForReply());

  const auto frame = GameFrameCodec::DecodeRequest(mServer.LastRequest(PATH).body);
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->commandId, GameCommandId::UPLOAD_RANK);
  pb::UploadRankRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame->payload));
  EXPECT_EQ(sent.uuid(), PLAYER);
  EXPECT_EQ(sent.name(), "Night Runner");
  EXPECT_EQ(sent.time(), 2 * 86400 + 3 * 3600 + 45 * 60);
  EXPECT_EQ(sent.platform(), 2u);
  EXPECT_EQ(showLoadingCount, 0) << "no busy icon";
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "[NETWORK] Upload to Leaderboard succeed , PlayerID is : "));
}

TEST_F(NetworkGameLeaderBoardLogicTest, FailureIsOnlyLogged) {
  // The first argument is the frame's error code: 9 makes this a failure, where the other tests
  // pass 0.
  ServeReply(GameFrameCodec::EncodeReply(9, ""));
  Upload(100);
  ASSERT_TRUE(StepUntil([&] { return mLog->Contains(eng::LogType::Error, "[NETWORK] Sned to leaderboard on error"); }));
  // A dialog or a resend could come some frames after the error line, so the checks for their
  // absence wait a little.
  StepFrames(5);
  EXPECT_TRUE(RecordingRetryDialog::shows.empty()) << "no retry dialog";
  EXPECT_EQ(showLoadingCount, 0);
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  EXPECT_EQ(VoManger::instance().appVo->playerID, PLAYER);
}

struct ReplyIdCase {
  const char* name;
  const char* replyUuid;
  bool warned;
};

std::ostream& operator<<(std::ostream& out, const ReplyIdCase& c) { return out << c.name; }

class NetworkGameLeaderBoardReplyId : public NetworkGameLeaderBoardLogicTest,
                                      public ::testing::WithParamInterface<ReplyIdCase> {};

// The upload's answer never moves the account to another player id.
TEST_P(NetworkGameLeaderBoardReplyId, KeepsTheAccountsOwnId) {
  pb::UploadRankResponse reply;
  reply.set_uuid(GetParam().replyUuid);
  ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  Upload(3600);
  ASSERT_TRUE(WaitForReply());
  StepFrames(2);

  EXPECT_EQ(VoManger::instance().appVo->playerID, PLAYER);
  // The warning is due only for a non-empty id that differs from the account's; an equal or empty
  // one passes silently.
  EXPECT_EQ(mLog->Contains(eng::LogType::Warning, "the account's id is kept"), GetParam().warned) << mLog->Dump();
  EXPECT_FALSE(AnyLineHoldsTheFullId(PLAYER)) << mLog->Dump();
  // The empty id must be skipped: find("") matches at position 0 of any line, so the NoId case
  // would fail on the first one.
  if (*GetParam().replyUuid) {
    EXPECT_FALSE(AnyLineHoldsTheFullId(GetParam().replyUuid)) << mLog->Dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NetworkGameLeaderBoardReplyId,
                         ::testing::Values(ReplyIdCase{"OtherPlayer", "someone-else-7777", true},
                                           ReplyIdCase{"SamePlayer", PLAYER, false},
                                           ReplyIdCase{"NoId", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
