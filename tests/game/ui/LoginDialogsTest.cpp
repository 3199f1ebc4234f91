/*
 * Follows a login from the button to the bytes that reach the test server. The choice dialog hands
 * a login type to its callback, GameRegisterHelper turns that type or a social account into a
 * registration request, and the tester dialog sends a typed name. Tests set the reply first,
 * click, step frames until the callback or the request shows up, and then decode the last frame.
 * Two of them also check that account data stays out of the log.
 */
#include "game/ui/dialogs/LoginDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameRegisterHelper.h"
#include "game/net/ThirdAccountLoginResult.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/CommonMsgOneBtnDialog.h"
#include "game/data/config/DialogConfig.h"
#include "game/ui/dialogs/PCLoginDialog.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using ui_test::UiDialogTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

class LoginDialogsTest : public UiDialogTest {
 protected:
  // Looks for the text anywhere inside each captured log line, so a name embedded in logged JSON
  // is found too.
  bool AnyLineHolds(const std::string& secret) const {
    for (const auto& line : mLog->lines()) {
      if (line.text.find(secret) != std::string::npos) return true;
    }
    return false;
  }
};

struct ChoiceCase {
  // The name of the button object to click. It is also the test's name, so it must be unique in
  // the table and hold only characters GoogleTest allows there.
  const char* button;
  std::uint32_t type;
};

// GoogleTest uses this to print the parameter of a failing case; without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.button; }

class LoginDialogChoice : public LoginDialogsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LoginDialogChoice, EachButtonHandsItsTypeOnceAndCloses) {
  // Starts empty, so a callback that never ran can't be mistaken for one that handed over type
  // zero.
  std::optional<std::uint32_t> chosen;
  int calls = 0;
  QFDialogBasic* dialog = Manager().PopDialog(DialogConfig::PREFAB_LOGIN_DIALOG,
                                              LoginDialog::ChoiceCallback([&](std::uint32_t type) {
                                                chosen = type;
                                                ++calls;
                                              }));
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  EXPECT_TRUE(Click(*dialog, GetParam().button));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(chosen, GetParam().type);
  EXPECT_FALSE(IsShown(dialog));
}

INSTANTIATE_TEST_SUITE_P(Table, LoginDialogChoice,
                         ::testing::Values(ChoiceCase{"GuestBtn", GlobalConfig::GAME_LOGIN_TYPE_NONE},
                                           ChoiceCase{"WeChatBtn", GlobalConfig::GAME_LOGIN_TYPE_WECHAT},
                                           ChoiceCase{"QQBtn", GlobalConfig::GAME_LOGIN_TYPE_QQ}),
                         [](const auto& info) { return std::string(info.param.button); });

// The registration opens the choice with a second argument it does not
// need; the callback must still arrive.
TEST_F(LoginDialogsTest, GuestRegistrationSendsTypeZeroAndFinishesOnTheReply) {
  pb::RegisterResponse reply;
  reply.set_uuid("registered-player-9876");
  ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  int finished = 0;
  // The helper has to live until the reply has come. Once it is destroyed, its callbacks do
  // nothing, as AHelperThatIsGoneHearsNothing shows.
  GameRegisterHelper helper;
  helper.Register([&] { ++finished; }, true);
  // Register opens the choice at once, so no frame has to pass before looking for it.
  QFDialogBasic* choice = FindShown(DialogConfig::PREFAB_LOGIN_DIALOG);
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(Click(*choice, "GuestBtn"));
  ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
  // Two more frames after the first call give a second, unwanted call the chance to show up.
  StepFrames(2);
  EXPECT_EQ(finished, 1);

  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, GameCommandId::REGISTER);
  pb::RegisterRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame.payload));
  EXPECT_EQ(sent.login_type(), 0u);
  // The id the server assigned must not be written to the log.
  EXPECT_FALSE(AnyLineHolds("registered-player-9876"));
}

TEST_F(LoginDialogsTest, ACancelledSocialLoginOffersTheChoiceAgain) {
  GameRegisterHelper helper;
  // Only the type is filled in and the success flag keeps its default, which the helper treats as
  // a login that did not succeed.
  ThirdAccountLoginResult cancelled;
  cancelled.loginType = GlobalConfig::GAME_LOGIN_TYPE_WECHAT;
  helper.OnReceiveThirdLoginResult(cancelled);
  EXPECT_NE(FindShown(DialogConfig::PREFAB_LOGIN_DIALOG), nullptr);
  // The count is read only after some frames, so that a request sent with a delay would be
  // noticed.
  StepFrames(3);
  EXPECT_EQ(mServer.totalRequests(), 0);
}

TEST_F(LoginDialogsTest, ASocialLoginRegistersItsAccount) {
  // An empty reply is enough, as this test looks only at what was sent.
  ServeReply(GameFrameCodec::EncodeReply(0, pb::RegisterResponse().SerializeAsString()));
  GameRegisterHelper helper;
  ThirdAccountLoginResult result;
  result.isLoginSucceed = true;
  result.loginType = GlobalConfig::GAME_LOGIN_TYPE_QQ;
  result.playerName = "Mei";
  result.openID = "open-id-ABCDEF123456";
  result.headIconURL = "https://example.com/head.png";
  helper.OnReceiveThirdLoginResult(result);
  // Waits for the request to arrive and not for its reply, because LastFrame needs a request to
  // decode.
  ASSERT_TRUE(StepUntil([&] { return mServer.RequestCount(PATH) > 0; }));
  pb::RegisterRequest sent;
  ASSERT_TRUE(sent.ParseFromString(LastFrame().payload));
  // The QQ login type travels as 2.
  EXPECT_EQ(sent.login_type(), 2u);
  EXPECT_EQ(sent.name(), "Mei");
  EXPECT_EQ(sent.openid(), "open-id-ABCDEF123456");
  EXPECT_EQ(sent.img(), "https://example.com/head.png");
}

// The box has a single button, and its action leads back to the login choice, so the player is not
// left without a way to log in.
TEST_F(LoginDialogsTest, MissingAppBoxReopensTheChoice) {
  GameRegisterHelper helper;
  helper.PopNoInstallppDialog();
  auto* box = dynamic_cast<CommonMsgOneBtnDialog*>(FindShown(DialogConfig::PREFAB_COMMON_MSG_ONE_BTN_DIALOG));
  ASSERT_NE(box, nullptr);
  // Both texts are looked up by key, so rewording the English text does not break the test.
  EXPECT_EQ(box->message(), EnglishText("Error_08"));
  EXPECT_EQ(box->caption(), EnglishText("Button_OK"));
  ASSERT_TRUE(Click(*box, "OkBtn"));
  EXPECT_NE(FindShown(DialogConfig::PREFAB_LOGIN_DIALOG), nullptr);
}

TEST_F(LoginDialogsTest, AHelperThatIsGoneHearsNothing) {
  // Held by pointer so that the helper can be destroyed while the dialog it opened is still on the
  // screen.
  auto helper = std::make_unique<GameRegisterHelper>();
  int finished = 0;
  helper->Register([&] { ++finished; }, false);
  QFDialogBasic* choice = FindShown(DialogConfig::PREFAB_LOGIN_DIALOG);
  ASSERT_NE(choice, nullptr);
  helper.reset();
  // The dialog outlives the helper and still takes the click, but its callback must not reach the
  // destroyed object: nothing is sent and nothing finishes.
  EXPECT_TRUE(Click(*choice, "GuestBtn"));
  StepFrames(5);
  EXPECT_EQ(mServer.totalRequests(), 0);
  EXPECT_EQ(finished, 0);
}

TEST_F(LoginDialogsTest, TestLoginSendsTheTypedNameAndHandsOverTheReply) {
  pb::GameLoginResponse reply;
  reply.set_uuid("u-1");
  reply.set_status(0);
  ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  std::optional<std::string> received;
  // The callback keeps a copy of the uuid, because the reply is passed by reference and need not
  // outlive the call.
  QFDialogBasic* dialog = Manager().PopDialog(
      DialogConfig::PREFAB_PC_LOGIN_DIALOG,
      PCLoginDialog::FinishCallback([&](const pb::GameLoginResponse& r) { received = r.uuid(); }));
  auto* login = dynamic_cast<PCLoginDialog*>(dialog);
  ASSERT_NE(login, nullptr) << mLog->Dump();
  login->nameTF->Type("tester-account-31");
  ASSERT_TRUE(Click(*login, "LoginBtn"));
  // Checked right after the click, before any frame: the button is locked while the request is
  // out, so a second click can't start another login.
  EXPECT_FALSE(login->loginBtn->interactable());
  ASSERT_TRUE(StepUntil([&] { return received.has_value(); }));
  EXPECT_EQ(*received, "u-1");
  EXPECT_FALSE(IsShown(login));

  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, GameCommandId::GAME_LOGIN);
  pb::GameLoginRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame.payload));
  EXPECT_EQ(sent.channel(), GlobalConfig::CHANNEL_ID());
  // The account data is JSON text inside the protobuf message. Comparing the parsed values ignores
  // spacing and the order of keys.
  EXPECT_EQ(nlohmann::json::parse(sent.data()), nlohmann::json({{"userName", "tester-account-31"}}));
  EXPECT_FALSE(sent.version().empty());
  EXPECT_TRUE(sent.device().empty());
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "Login json is:\n"));
  // The heading of the login JSON is logged, as the line above it proves, but the typed name must
  // not appear in any line.
  EXPECT_FALSE(AnyLineHolds("tester-account-31")) << mLog->Dump();
}

// The input field is left empty. The click itself is accepted, yet no request goes out, and the
// dialog stays open so that a name can still be typed.
TEST_F(LoginDialogsTest, TestLoginWithoutANameSendsNothing) {
  QFDialogBasic* dialog =
      Manager().PopDialog(DialogConfig::PREFAB_PC_LOGIN_DIALOG, PCLoginDialog::FinishCallback());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Click(*dialog, "LoginBtn"));
  StepFrames(3);
  EXPECT_EQ(mServer.totalRequests(), 0);
  EXPECT_TRUE(IsShown(dialog));
}

}  // namespace
