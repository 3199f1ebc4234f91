/*
 * Checks that each gameplay report reaches the server as the right frame and that its continuation
 * runs once, after an acknowledgement. The table ReportCases pairs a call on the handler with the
 * command id and payload bytes expected for it, and one parameterised test runs through the table.
 * The remaining tests cover failure and retry, damaged input, overlapping reports and the handler
 * that answers without a server. Replies are served before the report is made, and time passes
 * only while a test steps frames.
 */
#include "game/net/NetworkServerVerify.h"

#include "engine/core/Log.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/NoneServerVerifyHandler.h"
#include "game/net/proto/game_proto.pb.h"
#include "tests/game/net/NetRequestTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using net_test::NetRequestTest;
using net_test::RecordingRetryDialog;
using zs::test::StepFrames;
using zs::test::StepUntil;

constexpr const char* PLAYER = "player-uuid-0042";

// The count is signed here, so a test can build a stack with a negative number.
std::shared_ptr<ItemVo> Stack(const std::string& id, int num) {
  auto stack = std::make_shared<ItemVo>();
  stack->metaID = id;
  stack->num = num;
  return stack;
}

pb::Item ProtoItem(const std::string& id, unsigned num) {
  pb::Item item;
  item.set_id(id);
  item.set_num(num);
  return item;
}

// The frame's own error code stays 0 whatever the status is, so the status travels only inside the
// payload.
std::string AckFrame(unsigned status = 0) {
  pb::GameBeginResponse reply;  // every acknowledgement has the same shape: a status
  reply.set_status(status);
  return GameFrameCodec::EncodeReply(0, reply.SerializeAsString());
}

// One report: how it is made, and the frame the server must receive.
struct ReportCase {
  const char* name;
  // Takes the handler as an argument instead of fetching the singleton, because the table is built
  // when the tests are registered, before a fixture has been set up.
  std::function<void(NetworkServerVerify&, NetworkServerVerify::FinishCallback)> report;
  std::int16_t commandId;
  // Called only when the frame has arrived. The result is compared byte for byte with the received
  // payload.
  std::function<std::string()> expectedPayload;
};

std::ostream& operator<<(std::ostream& out, const ReportCase& c) { return out << c.name; }

std::vector<ReportCase> ReportCases() {
  return {
      {"Reborn", [](auto& v, auto done) { v.OnReborn(120, done); }, GameCommandId::GAME_REVIVE,
       [] {
         pb::GameReviveRequest r;
         r.set_uuid(PLAYER);
         r.set_cash(120);
         return r.SerializeAsString();
       }},
      {"BuyWithDiamonds", [](auto& v, auto done) { v.OnBuyShopItemWithDiamon("ShopItem017", done); },
       GameCommandId::GAME_CONSUME,
       [] {
         pb::GameConsumeRequest r;
         r.set_uuid(PLAYER);
         r.set_shop_item("ShopItem017");
         // Both kinds of purchase share the command GAME_CONSUME; this field tells diamonds (1)
         // from coins (2).
         r.set_shop_type(1);
         return r.SerializeAsString();
       }},
      {"BuyWithCoins", [](auto& v, auto done) { v.OnBuyOutGameItemWithCoins("Item4002", done); },
       GameCommandId::GAME_CONSUME,
       [] {
         pb::GameConsumeRequest r;
         r.set_uuid(PLAYER);
         r.set_shop_item("Item4002");
         r.set_shop_type(2);
         return r.SerializeAsString();
       }},
      {"OpenTreasureBox",
       [](auto& v, auto done) { v.OnOpenTreasureBox({Stack("Item1001", 2), Stack("Skill03", 1)}, done); },
       GameCommandId::GAME_OPEN_BOX,
       [] {
         // Field order in the message does not change the encoding.
         pb::GameOpenBoxRequest r;
         r.set_uuid(PLAYER);
         *r.add_get_item() = ProtoItem("Item1001", 2);
         *r.add_get_item() = ProtoItem("Skill03", 1);
         return r.SerializeAsString();
       }},
      {"GameStartWithThreeTools",
       [](auto& v, auto done) {
         v.OnGameStart({Stack("Item4002", 1), Stack("Item4005", 1), Stack("Item3001", 1)}, done);
       },
       GameCommandId::GAME_BEGIN,
       [] {
         pb::GameBeginRequest r;
         r.set_uuid(PLAYER);
         // A repeated field keeps its insertion order, so the tools must be added in the order of
         // the call above or the bytes would differ.
         for (const char* id : {"Item4002", "Item4005", "Item3001"}) *r.add_use() = ProtoItem(id, 1);
         return r.SerializeAsString();
       }},
      {"GameFinishOnDay12",
       [](auto& v, auto done) { v.OnGameFinish(12 * 86400 + 3600, 2, 0, done); }, GameCommandId::GAME_END,
       [] {
         pb::GameEndRequest r;
         r.set_uuid(PLAYER);
         // 1036800 + 3600 = 1040400: the running total of seconds is sent, not a day number.
         r.set_time(12 * 86400 + 3600);
         r.set_box(2);
         r.set_coin(0);
         return r.SerializeAsString();
       }},
      {"AdvertReward", [](auto& v, auto done) { v.OnADGainDiamon(done); }, GameCommandId::GAME_AD_ITEM,
       [] {
         pb::GameAdItemRequest r;
         r.set_uuid(PLAYER);
         return r.SerializeAsString();
       }},
      {"ShareBox", [](auto& v, auto done) { v.OnShareGainBox(done); }, GameCommandId::GAME_SHARE_BOX,
       [] {
         pb::GameShareBoxRequest r;
         r.set_uuid(PLAYER);
         return r.SerializeAsString();
       }},
  };
}

class NetworkServerVerifyTest : public NetRequestTest {
 protected:
  void SetUp() override {
    NetRequestTest::SetUp();
    // Must be set before a report is made, since the id is taken at that moment.
    VoManger::instance().appVo->playerID = PLAYER;
  }
  void TearDown() override { NetRequestTest::TearDown(); }

  // The request the server saw last, decoded.
  GameFrameCodec::Request LastFrame() {
    // A failed decode is recorded as a test failure, yet an empty request is returned so that the
    // caller's comparisons can still run. ASSERT_TRUE is not possible in a method that returns a
    // value.
    const auto frame = GameFrameCodec::DecodeRequest(mServer.LastRequest(PATH).body);
    EXPECT_TRUE(frame.has_value());
    return frame.value_or(GameFrameCodec::Request{});
  }
};

class NetworkServerVerifyReports : public NetworkServerVerifyTest,
                                   public ::testing::WithParamInterface<ReportCase> {};

TEST_P(NetworkServerVerifyReports, SendTheRightFrameAndContinueOnceAfterTheReply) {
  const ReportCase& c = GetParam();
  // The server's verdict is not read: status 3 is still an acknowledgement.
  ServeReply(AckFrame(3));
  int continued = 0;
  c.report(NetworkServerVerify::instance(), [&] { ++continued; });
  // The id is read when the report is made, not when the frame goes out.
  VoManger::instance().appVo->playerID = "changed-later";
  // No frame has been stepped since the call, so this and the next check show what the call did by
  // itself.
  EXPECT_EQ(continued, 0) << "the change waits for the server";
  EXPECT_EQ(showLoadingCount, 1) << "the busy icon is shown at the send";

  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  // Waiting stops at the first continuation; the extra frames give a second, unwanted one the
  // chance to show up.
  StepFrames(5);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(hideLoadingCount, 1);
  ASSERT_EQ(mServer.RequestCount(PATH), 1);
  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, c.commandId);
  // The expected bytes hold PLAYER although the account now says "changed-later", which proves
  // that the id was taken at the call.
  EXPECT_EQ(frame.payload, c.expectedPayload());
  EXPECT_TRUE(RecordingRetryDialog::shows.empty());
  // The player id must not appear in full in a log line of any type.
  for (const auto& line : mLog->lines()) EXPECT_EQ(line.text.find(PLAYER), std::string::npos) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Table, NetworkServerVerifyReports, ::testing::ValuesIn(ReportCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkServerVerifyTest, ContinuationWaitsThroughFailuresUntilARetrySucceeds) {
  // An error code of 7 with an empty payload. It stays served until the next ServeReply, so the
  // first retry meets it too.
  ServeReply(GameFrameCodec::EncodeReply(7, ""));
  int continued = 0;
  NetworkServerVerify::instance().OnGameFinish(5000, 1, 40, [&] { ++continued; });
  ASSERT_TRUE(StepUntil([] { return IsRetryDialogOpen(); }));
  EXPECT_EQ(continued, 0);
  // The dialog text is ERROR_TEXT with {0} replaced by the frame's error code.
  EXPECT_EQ(RecordingRetryDialog::shows.back().text, "Network trouble (7), try again");

  // A second failure: still nothing, the dialog comes back.
  PressRetry();
  ASSERT_TRUE(StepUntil([] { return IsRetryDialogOpen(); }));
  EXPECT_EQ(continued, 0);

  // The good reply has to be in place before the button is pressed, because the press sends the
  // report again.
  ServeReply(AckFrame());
  PressRetry();
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  StepFrames(5);
  EXPECT_EQ(continued, 1);
  // One original send and two retries; the success must not cause another request.
  EXPECT_EQ(mServer.RequestCount(PATH), 3);
  EXPECT_FALSE(IsRetryDialogOpen());
}

TEST_F(NetworkServerVerifyTest, NoReplyNoContinuation) {
  ServeReply("", 500);  // an empty body cannot be decoded
  int continued = 0;
  NetworkServerVerify::instance().OnReborn(50, [&] { ++continued; });
  ASSERT_TRUE(StepUntil([] { return IsRetryDialogOpen(); }));
  // An automatic resend would show up during these frames.
  StepFrames(10);
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(mServer.RequestCount(PATH), 1) << "nothing is resent without the player's retry";
}

TEST_F(NetworkServerVerifyTest, DamagedStacksAndCountsNeverReachTheServerAsHugeNumbers) {
  ServeReply(AckFrame());
  int continued = 0;
  // Converted straight to unsigned, -3 would become 4294967293. The null entry tests that a
  // missing stack is skipped and not dereferenced.
  NetworkServerVerify::instance().OnGameStart({Stack("Item4002", -3), nullptr, Stack("Item4005", 1)},
                                              [&] { ++continued; });
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  pb::GameBeginRequest sent;
  ASSERT_TRUE(sent.ParseFromString(LastFrame().payload));
  ASSERT_EQ(sent.use_size(), 2) << "the empty stack is left out";
  EXPECT_EQ(sent.use(0).id(), "Item4002");
  // A negative count becomes 0 but its entry stays in the list; only the null stack is dropped, so
  // three inputs give two entries.
  EXPECT_EQ(sent.use(0).num(), 0u);
  EXPECT_EQ(sent.use(1).num(), 1u);

  NetworkServerVerify::instance().OnGameFinish(100, -1, -20, [&] { ++continued; });
  // Both reports share the counter, which stands at 1 after the first, so this wait must ask for
  // more than 1.
  ASSERT_TRUE(StepUntil([&] { return continued > 1; }));
  pb::GameEndRequest end;
  ASSERT_TRUE(end.ParseFromString(LastFrame().payload));
  EXPECT_EQ(end.box(), 0u);
  EXPECT_EQ(end.coin(), 0u);
  // The log names the count as it was passed in, while the request carries 0.
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "negative coin count -20"));
}

TEST_F(NetworkServerVerifyTest, TwoReportsInFlightEachContinueOnce) {
  ServeReply(AckFrame());
  int rebirths = 0;
  int shares = 0;
  // The second report is made before a frame is stepped, so it starts while the first is still
  // unanswered. Separate counters would reveal a reply that ran the wrong continuation.
  NetworkServerVerify::instance().OnReborn(10, [&] { ++rebirths; });
  NetworkServerVerify::instance().OnShareGainBox([&] { ++shares; });
  ASSERT_TRUE(StepUntil([&] { return rebirths > 0 && shares > 0; }));
  StepFrames(5);
  EXPECT_EQ(rebirths, 1);
  EXPECT_EQ(shares, 1);
}

TEST_F(NetworkServerVerifyTest, ManualInitOnlyLogs) {
  NetworkServerVerify::instance().ManualInit();
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "NetworkServerVerify Manual Init Complete"));
  // Gives a request that was merely put off the time to reach the server.
  StepFrames(3);
  EXPECT_EQ(mServer.totalRequests(), 0);
}

TEST_F(NetworkServerVerifyTest, NoneHandlerAcknowledgesAtOnceWithoutARequest) {
  NoneServerVerifyHandler none;
  int continued = 0;
  auto done = [&] { ++continued; };
  none.OnReborn(1, done);
  none.OnBuyShopItemWithDiamon("ShopItem017", done);
  none.OnBuyOutGameItemWithCoins("Item4002", done);
  none.OnOpenTreasureBox({Stack("Item1001", 1)}, done);
  // A start without tools is acknowledged like any other.
  none.OnGameStart({}, done);
  none.OnGameFinish(1, 1, 1, done);
  none.OnADGainDiamon(done);
  none.OnShareGainBox(done);
  // Read before a frame is stepped: eight calls, eight continuations, all run within the calls
  // themselves.
  EXPECT_EQ(continued, 8);
  none.OnShareGainBox(nullptr);  // no continuation is fine
  StepFrames(3);
  EXPECT_EQ(mServer.totalRequests(), 0);
}

}  // namespace
