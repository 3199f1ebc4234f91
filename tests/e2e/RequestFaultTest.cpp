// A request of the game against the real game-server whose fault switch
// breaks the exchange: what the caller and the player get to see.

#include "engine/app/Application.h"
#include "game/data/config/GlobalConfig.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "tests/e2e/ServerNetTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using e2e::ServerNetTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

// Generous: the server runs under the sanitizers too.
constexpr double CAP_SECONDS = 60.0;

class RequestFaultTest : public ServerNetTest {
 protected:
  // The content location request (1019): harmless to send again.
  std::shared_ptr<GameHttpRequestProxy> SendConfigVersion() {
    pb::GameConfigVersionRequest request;
    request.set_channel(GlobalConfig::CHANNEL_ID());
    request.set_platform(2);
    request.set_version(eng::Application::version());
    auto proxy = GameHttpRequestProxy::Create();
    proxy->SetProperty(false, true);
    proxy->SendRequest<pb::GameConfigVersionResponse>(
        GameCommandId::GAME_CONFIG_VERSION, request,
        [this](const pb::GameConfigVersionResponse& reply) {
          ++mFinished;
          mLocation = reply.version();
        },
        [this] { ++mErrors; });
    return proxy;
  }

  bool WaitForAnswer() {
    return StepUntil([this] { return mFinished > 0 || IsRetryDialogOpen(); }, CAP_SECONDS);
  }

  int mFinished = 0;
  int mErrors = 0;
  std::string mLocation;
};

TEST_F(RequestFaultTest, ADroppedConnectionOffersTheRetryWhichResendsTheSameFrame) {
  ASSERT_FALSE(mServer.SetFault(R"({"kind": "drop", "count": 1})"));
  auto proxy = SendConfigVersion();
  const std::string sent = proxy->GetFrame();
  ASSERT_TRUE(WaitForAnswer()) << mLog->Dump();

  EXPECT_EQ(mErrors, 1);
  EXPECT_EQ(mFinished, 0);
  ASSERT_EQ(RetryShows(), 1);
  EXPECT_EQ(LastRetryText(), ErrorText(GameFrameCodec::ERROR_HTTP_RESPONSE));
  EXPECT_TRUE(proxy->IsWaitingForRetry());
  // The server took the fault: the request did reach it.
  EXPECT_EQ(mServer.GetFault().kind, "none");

  // A request counter on the server: every /game request uses one up.
  ASSERT_FALSE(mServer.SetFault(R"({"kind": "delay", "delayMs": 0, "count": 1000})"));
  PressRetry();
  ASSERT_TRUE(WaitForAnswer()) << mLog->Dump();
  EXPECT_EQ(mFinished, 1) << mLog->Dump();
  EXPECT_EQ(mErrors, 1);
  EXPECT_EQ(RetryShows(), 1);
  EXPECT_FALSE(IsRetryDialogOpen());
  EXPECT_EQ(proxy->GetFrame(), sent);
  EXPECT_EQ(mServer.GetFault().count, 999);
  EXPECT_EQ(mLocation.rfind("https://127.0.0.1:" + std::to_string(mServer.port()) + "/", 0), 0u) << mLocation;

  // Done: nothing more reaches the caller or the server.
  proxy->DoSend();
  StepFrames(30);
  EXPECT_EQ(mFinished, 1);
  EXPECT_EQ(mErrors, 1);
  EXPECT_EQ(mServer.GetFault().count, 999);
}

struct FaultCase {
  const char* name;
  const char* fault;
  int code;
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class RequestFaultCodeTest : public RequestFaultTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RequestFaultCodeTest, TheFailureReachesTheCallerWithItsCode) {
  const FaultCase c = GetParam();
  ASSERT_FALSE(mServer.SetFault(c.fault));
  auto proxy = SendConfigVersion();
  ASSERT_TRUE(WaitForAnswer()) << mLog->Dump();
  EXPECT_EQ(mErrors, 1);
  EXPECT_EQ(mFinished, 0);
  ASSERT_EQ(RetryShows(), 1);
  EXPECT_EQ(LastRetryText(), ErrorText(c.code));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "OnError  ErrorCode: " + std::to_string(c.code))) << mLog->Dump();
  EXPECT_EQ(mServer.GetFault().kind, "none");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RequestFaultCodeTest,
    ::testing::Values(FaultCase{"ServerErrorCode", R"({"kind": "error", "errorCode": 7})", 7},
                      // The server declares the whole length and closes after half of the
                      // bytes, so the transfer itself fails: no response, not a bad one.
                      FaultCase{"TruncatedBody", R"({"kind": "truncate"})", GameFrameCodec::ERROR_HTTP_RESPONSE},
                      // A whole response whose body is only 3 bytes: it arrived, but does not decode.
                      FaultCase{"ThreeByteBody", R"({"kind": "truncate", "bodyBytes": 3})",
                                GameFrameCodec::ERROR_DECODE_DATA},
                      FaultCase{"DroppedAfterHandling", R"({"kind": "drop", "afterHandling": true})",
                                GameFrameCodec::ERROR_HTTP_RESPONSE}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
