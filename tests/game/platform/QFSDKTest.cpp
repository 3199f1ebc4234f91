/*
 * Tests the login and exit paths of QFSDK with a fake SDK object and a local HTTPS game server. A
 * login goes from QFSDK to the fake, which only notes the JSON it got; the test then plays the
 * SDK's answer through the bridge, and stepping frames lets the login helper send it to the
 * server. The fixture serves an encoded login reply, so a full round trip ends in the login
 * callback with its uuid. Tests act as the player by calling the callbacks found in the arguments
 * of the recorded dialogs.
 */
#include "game/platform/QFSDK.h"

#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/data/config/GlobalConfig.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/platform/IQFSDKObject.h"
#include "game/platform/QFSDKBridge.h"
#include "tests/game/platform/PlatformTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform_test::PlatformTest;
using platform_test::RecordingDialog;

constexpr const char* PATH = "/game";

class FakeSDK final : public IQFSDKObject {
 public:
  // Lives outside the fake, because InitializeWithSDK takes the fake over by unique_ptr while the
  // test still has to read the calls and switch needExit.
  struct Calls {
    std::vector<std::string> logins;
    int exits = 0;
    bool needExit = false;
  };
  explicit FakeSDK(Calls* calls) : mCalls(calls) {}
  void Login(const std::string& extJson) override { mCalls->logins.push_back(extJson); }
  bool IsNeedSDKExit() override { return mCalls->needExit; }
  void UseSDKExit() override { ++mCalls->exits; }

 private:
  // Not owned: points to the fixture's mCalls, which has to outlive the fake.
  Calls* mCalls;
};

class QFSDKTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    if (HasFatalFailure()) return;
    mServer.Start();
    // The path of the server's CA file goes into the settings before the first request, so that
    // the client can check the local certificate.
    eng::Settings::Set("caFile", mServer.caFile().string());
    GlobalConfig::SetGameServerUrl(mServer.baseUrl() + PATH);
    pb::GameLoginResponse reply;
    reply.set_uuid("uuid-sdk");
    mServer.Serve(PATH, GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  }
  void TearDown() override {
    // The base class resets the process first, so the client side is gone before the server stops.
    PlatformTest::TearDown();
    mServer.Stop();
  }

  // Gives the singleton a fake that reports to mCalls. Tests that skip this call run QFSDK without
  // an SDK object.
  QFSDK& WithSDK() {
    QFSDK& sdk = QFSDK::instance();
    sdk.InitializeWithSDK(std::make_unique<FakeSDK>(&mCalls));
    return sdk;
  }

  zs::test::TestHttpsServer mServer;
  FakeSDK::Calls mCalls;
};

TEST_F(QFSDKTest, WithoutAnSdkObjectTheExitStaysWithTheGame) {
  QFSDK& sdk = QFSDK::instance();
  sdk.Initialize();
  sdk.ManualInit();
  EXPECT_FALSE(sdk.HasSDK());
  EXPECT_EQ(sdk.bridge(), nullptr);
  EXPECT_FALSE(sdk.IsUseSDKExit());
  // With no SDK object this call must do no harm; the error count below would show a complaint.
  sdk.UseSDKExit();
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "QFSDK Manual Init Complete"));
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

TEST_F(QFSDKTest, LivesOnItsOwnObjectAcrossSceneLoads) {
  QFSDK* first = &QFSDK::instance();
  // An empty scene replaces the dialog scene, so the holder is found afterwards only if it was
  // kept across the load.
  eng::SceneManager::RegisterScene("OtherScene", [](eng::Scene&) {});
  eng::SceneManager::LoadScene("OtherScene");
  zs::test::StepFrames(2);
  eng::GameObject* holder = eng::GameObject::Find(QFSDK::HOLDER_NAME);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetComponent<QFSDK>(), first);
  EXPECT_EQ(&QFSDK::instance(), first);
}

TEST_F(QFSDKTest, WithAnSdkObjectTheExitQuestionAndTheExitGoToIt) {
  QFSDK& sdk = WithSDK();
  EXPECT_FALSE(sdk.IsUseSDKExit());
  // The flag changes after the first question, so the second answer shows that the SDK is asked
  // again and no earlier answer is reused.
  mCalls.needExit = true;
  EXPECT_TRUE(sdk.IsUseSDKExit());
  sdk.UseSDKExit();
  EXPECT_EQ(mCalls.exits, 1);
}

TEST_F(QFSDKTest, LoginWithoutAHelperLogsTheChannelAndOnlyShowsTheWaitDialog) {
  QFSDK::instance().Login([](const pb::GameLoginResponse&) {});
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "Not found login helper ,channel is : Google"));
  const auto shows = RecordingDialog::ShowsOf(QFSDK::DURING_LOGIN_DIALOG);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_EQ(shows[0].args.size(), 1u);
  // any_cast needs the exact stored type, so this pins the argument as a std::function and not a
  // bare lambda. The retry test calls it through the same type.
  EXPECT_NO_THROW(std::any_cast<std::function<void()>>(shows[0].args[0]));
  EXPECT_TRUE(RecordingDialog::ShowsOf(QFSDK::LOGIN_DIALOG).empty());
}

TEST_F(QFSDKTest, TheWaitDialogsRetryLogsInAgain) {
  WithSDK().Login([](const pb::GameLoginResponse&) {});
  ASSERT_EQ(mCalls.logins, std::vector<std::string>{""});
  const auto shows = RecordingDialog::ShowsOf(QFSDK::DURING_LOGIN_DIALOG);
  ASSERT_EQ(shows.size(), 1u);
  // Calling the stored callback plays the player's retry. The list of logins grows from one entry
  // to two, both with the same JSON.
  std::any_cast<std::function<void()>>(shows[0].args[0])();
  EXPECT_EQ(mCalls.logins, (std::vector<std::string>{"", ""}));
}

struct ChoiceCase {
  unsigned choice;
  const char* extJson;
};

class QFSDKYybChoice : public QFSDKTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(QFSDKYybChoice, TheLoginChoiceOfTheYybChannelPicksThePlatform) {
  GlobalConfig::SetChannelId(GlobalConfig::CHANNEL_ID_YYB());
  WithSDK().Login([](const pb::GameLoginResponse&) {});
  // On this channel Login stops at the dialog; the SDK is asked only once the choice arrives
  // through the dialog's callback.
  EXPECT_TRUE(mCalls.logins.empty());
  const auto shows = RecordingDialog::ShowsOf(QFSDK::LOGIN_DIALOG);
  ASSERT_EQ(shows.size(), 1u);
  std::any_cast<std::function<void(unsigned)>>(shows[0].args[0])(GetParam().choice);
  EXPECT_EQ(mCalls.logins, std::vector<std::string>{GetParam().extJson});
}

// Only 1 gives wx. Both 2 and 0 give qq, so the 0 case covers a number that is neither of the two
// offered choices.
INSTANTIATE_TEST_SUITE_P(Choices, QFSDKYybChoice,
                         ::testing::Values(ChoiceCase{1, "{ \"platform\": \"wx\"}"},
                                           ChoiceCase{2, "{ \"platform\": \"qq\"}"},
                                           ChoiceCase{0, "{ \"platform\": \"qq\"}"}));

TEST_F(QFSDKTest, ALoginAnswerWithAnotherCodeOnlyLogs) {
  QFSDK& sdk = WithSDK();
  sdk.Login([](const pb::GameLoginResponse&) {});
  sdk.bridge()->OnReceiveLoginResult(0, "uid-0", "{}");
  // The frames give a request that was queued by mistake time to reach the server before the
  // checks that nothing was sent.
  zs::test::StepFrames(30);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "Login error code !=1 , code is : 0"));
  EXPECT_EQ(duringLoginFinishCount, 0);
  EXPECT_TRUE(GameHttpRequestProxy::GetAllRequestHolderList().empty());
  EXPECT_EQ(mServer.RequestCount(PATH), 0);
}

TEST_F(QFSDKTest, ASuccessFromTheSdksThreadIsSentToTheServerFromTheMainThreadsTimer) {
  QFSDK& sdk = WithSDK();
  std::vector<std::string> replies;
  sdk.Login([&](const pb::GameLoginResponse& reply) { replies.push_back(reply.uuid()); });
  const std::string extJson = R"({"token":"tok-123"})";
  // The answer comes in on a second thread, as an SDK may deliver it. Joining at once means the
  // call is complete before the next checks, which show that it only raised the start flag and
  // broadcast nothing.
  std::thread sdkThread([&] { sdk.bridge()->OnReceiveLoginResult(1, "uid-12345678", extJson); });
  sdkThread.join();
  EXPECT_EQ(duringLoginFinishCount, 0);
  EXPECT_TRUE(sdk.loginHelper()->IsStartLoginToGameServer());

  // The broadcast, the request and the callback all happen in the frames stepped here on the main
  // thread, after which the start flag is down again.
  ASSERT_TRUE(zs::test::StepUntil([&] { return !replies.empty(); })) << mLog->Dump();
  EXPECT_EQ(replies, std::vector<std::string>{"uuid-sdk"});
  EXPECT_EQ(duringLoginFinishCount, 1);
  EXPECT_FALSE(sdk.loginHelper()->IsStartLoginToGameServer());
  // Reads back what the server received: the payload of the frame is the protobuf request, and its
  // data field has to carry the SDK's JSON unchanged.
  const auto frame = GameFrameCodec::DecodeRequest(mServer.LastRequest(PATH).body);
  ASSERT_TRUE(frame.has_value());
  pb::GameLoginRequest request;
  ASSERT_TRUE(request.ParseFromString(frame->payload));
  EXPECT_EQ(request.data(), extJson);
  EXPECT_EQ(request.channel(), "Google");
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  // The SDK's session and user id stay out of the log.
  EXPECT_FALSE(mLog->Contains(eng::LogType::Info, "tok-123"));
  EXPECT_FALSE(mLog->Contains(eng::LogType::Info, "uid-12345678"));
}

}  // namespace
