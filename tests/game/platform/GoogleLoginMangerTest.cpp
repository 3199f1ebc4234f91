/*
 * Follows a login from end to end: a platform sign-in gives an account, its id and escaped name
 * travel as JSON inside a framed protobuf request, and the server's reply reaches the caller's
 * callback. The fixture runs a local HTTPS server and points the game at it, so requests are
 * decoded from what was really sent. Replies arrive as frames are stepped, so a test sets up its
 * reply, calls Login and steps until its callback has run. The counts of the busy icon and the
 * recorded dialogs show what the player would see.
 */
#include "game/platform/GoogleLoginManger.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "game/data/config/GlobalConfig.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/platform/ChannelModifierFacade.h"
#include "game/platform/LocalAccountSignIn.h"
#include "tests/game/platform/PlatformTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform_test::PlatformTest;
using platform_test::RecordingDialog;

constexpr const char* PATH = "/game";

// A platform sign-in whose answers the test gives.
class ScriptedSignIn final : public IPlatformSignIn {
 public:
  // Points to a vector owned by the test. The login manager takes over this object, so the test
  // needs its own way to the stored callbacks, and the vector must outlive their use.
  std::vector<Callback>* pending;
  explicit ScriptedSignIn(std::vector<Callback>* calls) : pending(calls) {}
  // Stores the callback instead of answering, which keeps the sign-in open until the test calls
  // it.
  void SignIn(Callback callback) override { pending->push_back(std::move(callback)); }
};

class GoogleLoginMangerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so it has to be checked for
    // here before going on.
    if (HasFatalFailure()) return;
    mServer.Start();
    // The CA file and the address both belong to the running server, so they are read after Start.
    eng::Settings::Set("caFile", mServer.caFile().string());
    GlobalConfig::SetGameServerUrl(mServer.baseUrl() + PATH);
  }
  void TearDown() override {
    // The reverse of SetUp: the client side goes first, then the server it talks to.
    PlatformTest::TearDown();
    mServer.Stop();
  }

  // Has to be called before the frames that send the login request, so that the answer is ready
  // when the request comes in.
  void ServeLoginReply(const std::string& uuid) {
    pb::GameLoginResponse reply;
    reply.set_uuid(uuid);
    mServer.Serve(PATH, GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  }

  // The login request the server saw last.
  std::optional<pb::GameLoginRequest> LastLoginRequest() {
    // Undoes the layers in turn: frame, command id, then protobuf. A failure in one gives nullopt,
    // so callers assert that there is a value before they read it.
    const auto frame = GameFrameCodec::DecodeRequest(mServer.LastRequest(PATH).body);
    if (!frame || frame->commandId != GameCommandId::GAME_LOGIN) return std::nullopt;
    pb::GameLoginRequest request;
    if (!request.ParseFromString(frame->payload)) return std::nullopt;
    return request;
  }

  zs::test::TestHttpsServer mServer;
};

struct EscapeCase {
  const char* text;
  const char* escaped;
};

class GoogleLoginMangerEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(GoogleLoginMangerEscape, EscapesDisplayNamesForAWebAddress) {
  EXPECT_EQ(GoogleLoginManger::EscapeURL(GetParam().text), GetParam().escaped);
}

// A space becomes +, so a real + has to become %2b to stay distinct. Hex digits are lower case,
// and each UTF-8 byte is escaped by itself: ë is the two bytes c3 ab and gives %c3%ab. Letters,
// digits and the marks - _ . ~ stay as they are.
INSTANTIATE_TEST_SUITE_P(Names, GoogleLoginMangerEscape,
                         ::testing::Values(EscapeCase{"Jane Doe&Co", "Jane+Doe%26Co"},
                                           EscapeCase{"a/b?c=d#e", "a%2fb%3fc%3dd%23e"},
                                           EscapeCase{"100%+", "100%25%2b"},
                                           EscapeCase{"Zoë", "Zo%c3%ab"},
                                           EscapeCase{"keep-_.~AZaz09", "keep-_.~AZaz09"},
                                           EscapeCase{"\"quote\"", "%22quote%22"},
                                           EscapeCase{"", ""}));

// Only the name is escaped for a web address; the id gets no more than JSON escaping of its quote.
// The text is compared as it stands, so the id must also come first.
TEST(GoogleLoginMangerData, LoginDataIsIdThenEscapedNameAsJson) {
  EXPECT_EQ(GoogleLoginManger::BuildLoginData({"g\"42", "Jane Doe&Co"}), R"({"id":"g\"42","name":"Jane+Doe%26Co"})");
}

TEST_F(GoogleLoginMangerTest, SignedInUserReachesTheServerInTheLoginRequestAndTheReplyTheCaller) {
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "player-7");
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_NAME, "Jane Doe&Co");
  ServeLoginReply("uuid-123");
  std::vector<std::string> replies;
  GoogleLoginManger::instance().Login([&](const pb::GameLoginResponse& reply) { replies.push_back(reply.uuid()); });
  // Straight after the call the icon is shown and the sign-in is running, but no request has gone
  // out, as there is no account to send yet.
  EXPECT_EQ(showLoadingCount, 1);
  EXPECT_TRUE(GoogleLoginManger::instance().IsDuringSignIn());
  EXPECT_EQ(mServer.RequestCount(PATH), 0);

  ASSERT_TRUE(zs::test::StepUntil([&] { return !replies.empty(); })) << mLog->Dump();
  EXPECT_EQ(replies, std::vector<std::string>{"uuid-123"});
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  const std::optional<pb::GameLoginRequest> request = LastLoginRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->channel(), "Google");
  // Both sides are parsed, so only the members count here and not their order or spacing.
  EXPECT_EQ(nlohmann::json::parse(request->data()),
            nlohmann::json::parse(R"({"id":"player-7","name":"Jane+Doe%26Co"})"));
  EXPECT_EQ(request->version(), eng::Application::version());
  EXPECT_EQ(request->device(), eng::Application::deviceUniqueIdentifier());
  // The sign-in's busy icon and the request's, each hidden again.
  EXPECT_EQ(showLoadingCount, 2);
  EXPECT_EQ(hideLoadingCount, 2);
  EXPECT_TRUE(RecordingDialog::shows.empty());
  // The account id belongs in the request but not in the info log.
  EXPECT_FALSE(mLog->Contains(eng::LogType::Info, "player-7"));
}

TEST_F(GoogleLoginMangerTest, TheLoginRequestCarriesTheChannelOfAnInstalledModifier) {
  eng::Settings::Set(ChannelModifierFacade::SETTING_CHANNEL_MODIFIER, "TapTapChannelModifier");
  // The modifier has to be applied before the login for the request to carry its channel id.
  ChannelModifierFacade::instance().ManualInit();
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "player-8");
  ServeLoginReply("uuid-8");
  bool replied = false;
  GoogleLoginManger::instance().Login([&](const pb::GameLoginResponse&) { replied = true; });
  ASSERT_TRUE(zs::test::StepUntil([&] { return replied; })) << mLog->Dump();
  const std::optional<pb::GameLoginRequest> request = LastLoginRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->channel(), "taptap");
}

TEST_F(GoogleLoginMangerTest, FailedSignInOpensTheSignInDialogAndSendsNothingThenLoginAgainRetries) {
  eng::Settings::Set(LocalAccountSignIn::SETTING_SIGN_IN_FAIL, "true");
  int replies = 0;
  GoogleLoginManger::instance().Login([&](const pb::GameLoginResponse&) { ++replies; });
  zs::test::StepFrames(3);
  EXPECT_EQ(RecordingDialog::ShowsOf(GoogleLoginManger::GAME_CENTER_LOGIN_DIALOG).size(), 1u);
  EXPECT_TRUE(RecordingDialog::ShowsOf(GoogleLoginManger::GAME_CENTER_LOGIN_DIALOG)[0].args.empty());
  EXPECT_EQ(showLoadingCount, 1);
  EXPECT_EQ(hideLoadingCount, 1);
  // The failure must also end the sign-in state, or the next Login would be taken for one made
  // during a sign-in and start nothing.
  EXPECT_FALSE(GoogleLoginManger::instance().IsDuringSignIn());

  // The dialog's button runs the game's login, which signs in again.
  eng::Settings::Set(LocalAccountSignIn::SETTING_SIGN_IN_FAIL, "false");
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "player-9");
  ServeLoginReply("uuid-9");
  GoogleLoginManger::instance().Login([&](const pb::GameLoginResponse&) { ++replies; });
  EXPECT_EQ(showLoadingCount, 2);
  EXPECT_TRUE(GoogleLoginManger::instance().IsDuringSignIn());
  ASSERT_TRUE(zs::test::StepUntil([&] { return replies > 0; })) << mLog->Dump();
  // Both logins share this counter, so 1 shows that the failed login's callback was not run later
  // with the second reply. The single request below shows in the same way that the failed attempt
  // sent none.
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  EXPECT_EQ(RecordingDialog::ShowsOf(GoogleLoginManger::GAME_CENTER_LOGIN_DIALOG).size(), 1u);
}

TEST_F(GoogleLoginMangerTest, ASecondLoginDuringTheSignInStartsNoSecondSignInAndItsCallbackGetsTheReply) {
  std::vector<IPlatformSignIn::Callback> pending;
  GoogleLoginManger::instance().SetSignInForTests(std::make_unique<ScriptedSignIn>(&pending));
  ServeLoginReply("uuid-10");
  std::vector<std::string> replies;
  GoogleLoginManger::instance().Login([&](const pb::GameLoginResponse&) { replies.push_back("first"); });
  GoogleLoginManger::instance().Login([&](const pb::GameLoginResponse&) { replies.push_back("second"); });
  // Two logins but one stored callback: the second login joined the sign-in already under way.
  ASSERT_EQ(pending.size(), 1u);

  pending[0](true, SignInAccount{"player-10", "Ten"});
  ASSERT_TRUE(zs::test::StepUntil([&] { return !replies.empty(); })) << mLog->Dump();
  // The reply has already come; these extra frames give a late call of the first callback the
  // chance to show up before the comparison.
  zs::test::StepFrames(3);
  EXPECT_EQ(replies, std::vector<std::string>{"second"});
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  EXPECT_EQ(GoogleLoginManger::instance().signedInAccount().id, "player-10");
}

TEST_F(GoogleLoginMangerTest, TimeOutHidesTheBusyIconAndOpensTheSignInDialog) {
  // Called directly with no login running, so the icon is hidden once although nothing had shown
  // it.
  GoogleLoginManger::instance().OnReceiveTimeOut();
  EXPECT_EQ(hideLoadingCount, 1);
  EXPECT_EQ(RecordingDialog::ShowsOf(GoogleLoginManger::GAME_CENTER_LOGIN_DIALOG).size(), 1u);
}

}  // namespace
