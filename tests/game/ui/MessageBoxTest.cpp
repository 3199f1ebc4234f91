/*
 * Checks the message boxes from opening to closing, including the retry box that the request layer
 * opens by itself. Tests open a box by its asset name through the dialog manager and click a
 * button by its path. They then check that the right action ran, that the box is closed and that
 * its pause lock is gone. The action runs while the box is still open, and a closed box is kept
 * for the next open, so several tests look for things that leak from one showing into the next.
 */
#include "game/ui/dialogs/CommonMsgDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFDialogWrap.h"
#include "game/framework/QFTimeScale.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/CommonMsgOneBtnDialog.h"
#include "game/data/config/DialogConfig.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using Action = std::function<void()>;
using ui_test::UiDialogTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

class MessageBoxTest : public UiDialogTest {
 protected:
  // Opens a box with a confirm action only. The result is null when nothing opened or when the
  // asset's dialog is of another class.
  CommonMsgDialog* PopMsg(const char* asset, const std::string& text, Action confirm) {
    return dynamic_cast<CommonMsgDialog*>(Manager().PopDialog(asset, text, std::move(confirm)));
  }
  // The fourth argument is what gives the box a cancel action. Without it the cancel button only
  // closes.
  CommonMsgDialog* PopMsg(const char* asset, const std::string& text, Action confirm, Action cancel) {
    return dynamic_cast<CommonMsgDialog*>(Manager().PopDialog(asset, text, std::move(confirm), std::move(cancel)));
  }
  // The number of pause locks held on game time. It is 1 while one box is open and must be back at
  // 0 after the last one closes.
  static int Pauses() { return QFTimeScale::instance().GetPauseLockNum(); }
};

// --- The shipped assets -----------------------------------------------------------

struct AssetCase {
  // Names the prefab to open and serves as the test's name too, so each row needs a different one.
  const char* asset;
  const char* okPath;      // the confirm (or only) button
  const char* captionKey;  // its caption's text key, "" when the opener sets it
  const char* cancelPath;  // "" when the asset has no cancel button
  // What isHaveCloseBtn must be. It is false for the two assets without a cancel button.
  bool closableByBackKey;
};

std::ostream& operator<<(std::ostream& out, const AssetCase& c) { return out << c.asset; }

class MessageBoxAssets : public MessageBoxTest, public ::testing::WithParamInterface<AssetCase> {};

TEST_P(MessageBoxAssets, LoadAndShowInTheShippedCover) {
  const AssetCase& c = GetParam();
  // The one-button box takes its caption between the text and the action, so it needs one argument
  // more. Going through std::string compares the characters and not the pointers. The action is
  // empty in both calls, so the click at the end can only close the box.
  QFDialogBasic* dialog = std::string(c.asset) == DialogConfig::PREFAB_COMMON_MSG_ONE_BTN_DIALOG
                              ? Manager().PopDialog(c.asset, "Hello survivor", "Fine", Action())
                              : Manager().PopDialog(c.asset, "Hello survivor", Action());
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  StepFrames(1);
  EXPECT_TRUE(IsShown(dialog));
  // The manager puts each dialog in a cover named after its asset, for example
  // "Wrap_NetworkErrorDialog".
  EXPECT_EQ(CoverOf(*dialog).name(), std::string("Wrap_") + c.asset);
  EXPECT_NE(CoverOf(*dialog).GetComponent<QFDialogWrap>(), nullptr);
  const auto* shade = CoverOf(*dialog).GetComponent<eng::Image>();
  ASSERT_NE(shade, nullptr) << "the shipped cover shades the scene";
  // A fully transparent shade would pass the null check above and still leave the scene undimmed.
  EXPECT_GT(shade->color().a, 0.0f);
  EXPECT_EQ(Pauses(), 1);

  ASSERT_NE(TextAt(*dialog, "Msg"), nullptr);
  EXPECT_EQ(TextAt(*dialog, "Msg")->text(), "Hello survivor");
  eng::Text* caption = TextAt(*dialog, std::string(c.okPath) + "/Label");
  ASSERT_NE(caption, nullptr);
  // Tests the first character of the key: an empty key gives '\0', and then the caption must be
  // the "Fine" that was passed on opening. Otherwise it is the English text of the key.
  EXPECT_EQ(caption->text(), *c.captionKey ? EnglishText(c.captionKey) : std::string("Fine"));
  EXPECT_EQ(dialog->transform().Find("CancelBtn") != nullptr, *c.cancelPath != '\0');
  EXPECT_EQ(dialog->isHaveCloseBtn, c.closableByBackKey);
  // Counted before the click, so it covers loading and showing the asset.
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();

  EXPECT_TRUE(Click(*dialog, c.okPath));
  EXPECT_FALSE(IsShown(dialog));
  EXPECT_EQ(Pauses(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxAssets,
    ::testing::Values(AssetCase{"CommonMsgDialog", "OkBtn", "Button_OK", "CancelBtn", true},
                      AssetCase{"DiamondConfirmDialog", "OkBtn", "Button_OK", "CancelBtn", true},
                      // The retry must not be dismissed: the request would wait for ever.
                      AssetCase{"NetworkErrorDialog", "RetryBtn", "Button_Retry", "", false},
                      AssetCase{"CommonMsgOneBtnDialog", "OkBtn", "", "", false}),
    [](const auto& info) { return std::string(info.param.asset); });

// --- Buttons ------------------------------------------------------------------------

TEST_F(MessageBoxTest, ConfirmRunsItsActionOnceWhileOpenThenCloses) {
  int confirmed = 0;
  bool openDuringAction = false;
  // No real count of locks is negative, so -1 left in place means that the action never ran.
  int pausesDuringAction = -1;
  // Declared before the call because the action captures it by reference. It is filled in when
  // PopMsg returns, well before a click can run the action.
  CommonMsgDialog* box = nullptr;
  box = PopMsg(DialogConfig::PREFAB_COMMON_MSG_DIALOG, "Quit the game?", [&] {
    ++confirmed;
    openDuringAction = IsShown(box);
    pausesDuringAction = Pauses();
  });
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(Click(*box, "OkBtn"));
  EXPECT_EQ(confirmed, 1);
  // The action comes first and the closing second, so an action can rely on its box still being
  // there and on time standing still.
  EXPECT_TRUE(openDuringAction);
  EXPECT_EQ(pausesDuringAction, 1) << "game time is still paused while the action runs";
  EXPECT_FALSE(IsShown(box));
  EXPECT_EQ(Pauses(), 0);
  EXPECT_FALSE(Click(*box, "OkBtn")) << "a closed box takes no more clicks";
  EXPECT_EQ(confirmed, 1);
}

TEST_F(MessageBoxTest, CancelRunsTheCancelActionWhenGiven) {
  int confirmed = 0;
  int cancelled = 0;
  // Separate counters show that the cancel button runs its own action and not the confirm action
  // as well.
  CommonMsgDialog* box = PopMsg(DialogConfig::PREFAB_COMMON_MSG_DIALOG, "Quit the game?", [&] { ++confirmed; },
                                [&] { ++cancelled; });
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(Click(*box, "CancelBtn"));
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(confirmed, 0);
  EXPECT_FALSE(IsShown(box));
  EXPECT_EQ(Pauses(), 0);
}

// The same object serves both openings, so callbacks of the first showing could survive into the
// second. The second opening gives no cancel action and must clear the old one.
TEST_F(MessageBoxTest, ALaterTwoArgumentShowLeavesNoCancelActionBehind) {
  int firstCancel = 0;
  int firstConfirm = 0;
  int secondConfirm = 0;
  CommonMsgDialog* box = PopMsg(DialogConfig::PREFAB_COMMON_MSG_DIALOG, "Quit the game?", [&] { ++firstConfirm; },
                                [&] { ++firstCancel; });
  ASSERT_TRUE(Click(*box, "CancelBtn"));
  // The first cancel has rightly counted once. Setting it back to zero lets the check below
  // measure the second showing alone.
  firstCancel = 0;

  CommonMsgDialog* again =
      PopMsg(DialogConfig::PREFAB_COMMON_MSG_DIALOG, "Attack this survivor?", [&] { ++secondConfirm; });
  ASSERT_EQ(again, box) << "the cached instance serves the next open";
  EXPECT_EQ(TextAt(*again, "Msg")->text(), "Attack this survivor?");
  EXPECT_FALSE(again->HasCancelCallback());
  EXPECT_TRUE(Click(*again, "CancelBtn"));
  EXPECT_EQ(firstCancel, 0);
  EXPECT_EQ(firstConfirm, 0);
  EXPECT_EQ(secondConfirm, 0);
  EXPECT_FALSE(IsShown(again));
  EXPECT_EQ(Pauses(), 0);
}

// Both actions raise the same counter, so zero rules out either one. Going back is not the same as
// pressing cancel.
TEST_F(MessageBoxTest, BackKeyClosesWithoutRunningEitherAction) {
  int ran = 0;
  CommonMsgDialog* box =
      PopMsg(DialogConfig::PREFAB_COMMON_MSG_DIALOG, "Quit the game?", [&] { ++ran; }, [&] { ++ran; });
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(Manager().ReBack());
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(IsShown(box));
  EXPECT_EQ(Pauses(), 0);
}

// The new dialog opens while the old box is still open, since the box closes only after its
// action. The box must then close itself and not whatever is on top, and must give back only its
// own lock. The one that remains belongs to the new dialog.
TEST_F(MessageBoxTest, AnActionThatOpensADialogLeavesItOpenAndTimePaused) {
  QFDialogBasic* next = nullptr;
  CommonMsgDialog* box = PopMsg(DialogConfig::PREFAB_DIAMOND_CONFIRM_DIALOG, "Unlock this survivor for 60?", [&] {
    next = Manager().PopDialog(DialogConfig::PREFAB_COMMON_MSG_ONE_BTN_DIALOG, "Unlocked", "OK", Action());
  });
  ASSERT_TRUE(Click(*box, "OkBtn"));
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(IsShown(box));
  EXPECT_TRUE(IsShown(next));
  EXPECT_EQ(Pauses(), 1);
  EXPECT_TRUE(Click(*next, "OkBtn"));
  EXPECT_EQ(Pauses(), 0);
}

struct ActionArgCase {
  const char* name;
  // The opener is a function because the type of the argument is what differs between the cases,
  // and a plain table field could not hold a null pointer, a function object and a lambda alike.
  std::function<QFDialogBasic*(QFDialogManger&)> open;
  // Whether opening must log an error that names the expected action type.
  bool logged;
};

std::ostream& operator<<(std::ostream& out, const ActionArgCase& c) { return out << c.name; }

class MessageBoxActionArgs : public MessageBoxTest, public ::testing::WithParamInterface<ActionArgCase> {};

// Whatever an opener passes as an action, a button never crashes the game
// and always closes the box.
TEST_P(MessageBoxActionArgs, AButtonWithoutAUsableActionOnlyCloses) {
  QFDialogBasic* box = GetParam().open(Manager());
  ASSERT_NE(box, nullptr);
  // Compares with the flag, so a wrong error fails the test just as a missing one does. It runs
  // before the click, so anything logged by a throwing action does not count here.
  EXPECT_EQ(mLog->Contains(eng::LogType::Error, "std::function<void()>"), GetParam().logged) << mLog->Dump();
  EXPECT_TRUE(Click(*box, "OkBtn"));
  EXPECT_FALSE(IsShown(box));
  EXPECT_EQ(Pauses(), 0);
}

// A null pointer and an empty function both mean "no action" and pass silently. A bare lambda has
// a type of its own and not the expected std::function, so it is reported and ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxActionArgs,
    ::testing::Values(
        ActionArgCase{"Nullptr", [](QFDialogManger& m) { return m.PopDialog("CommonMsgDialog", "text", nullptr); },
                      false},
        ActionArgCase{"EmptyFunction", [](QFDialogManger& m) { return m.PopDialog("CommonMsgDialog", "t", Action()); },
                      false},
        ActionArgCase{"BareLambda", [](QFDialogManger& m) { return m.PopDialog("CommonMsgDialog", "t", [] {}); },
                      true},
        ActionArgCase{"ThrowingAction",
                      [](QFDialogManger& m) {
                        // The type is right, so opening logs nothing of the kind checked. The
                        // exception comes only with the click and must not escape it, or the box
                        // would not be closed.
                        return m.PopDialog("CommonMsgDialog", "t", Action([] { throw std::runtime_error("boom"); }));
                      },
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, PlainFunctionActionsAndCharTextsAreRead) {
  // Static because a lambda that becomes a plain function pointer can't capture locals. The reset
  // on the next line matters when the test is repeated in the same process.
  static int calls = 0;
  calls = 0;
  const char* text = "From a char pointer";
  auto* box =
      dynamic_cast<CommonMsgDialog*>(Manager().PopDialog("CommonMsgDialog", text, +[] { ++calls; }));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->message(), "From a char pointer");
  EXPECT_TRUE(Click(*box, "OkBtn"));
  EXPECT_EQ(calls, 1);
}

TEST_F(MessageBoxTest, OneButtonBoxShowsTheOpenersCaptionAndFinishesOnce) {
  int finished = 0;
  auto* box = dynamic_cast<CommonMsgOneBtnDialog*>(
      Manager().PopDialog(DialogConfig::PREFAB_COMMON_MSG_ONE_BTN_DIALOG, EnglishText("Error_08"),
                          EnglishText("Button_OK"), Action([&] { ++finished; })));
  ASSERT_NE(box, nullptr);
  StepFrames(2);
  // Read after two frames, so a default caption set during an update would be caught overwriting
  // the opener's.
  EXPECT_EQ(TextAt(*box, "Msg")->text(), EnglishText("Error_08"));
  EXPECT_EQ(TextAt(*box, "OkBtn/Label")->text(), EnglishText("Button_OK"));
  EXPECT_TRUE(Click(*box, "OkBtn"));
  // The first click closed the box, so the second is refused and the action can't run twice.
  EXPECT_FALSE(Click(*box, "OkBtn"));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(IsShown(box));
}

// --- The retry box with the real request layer -------------------------------------------

TEST_F(MessageBoxTest, NetworkErrorBoxRetriesTheFailedRequest) {
  // The server answers with error code 7, which must come back in the last line of the box's
  // message.
  ServeReply(GameFrameCodec::EncodeReply(7, ""));
  int finished = 0;
  auto request = GameHttpRequestProxy::Create();
  request->SetProperty(false, true);
  pb::GameAdItemRequest ad;
  ad.set_uuid("p-1");
  request->SendRequest<pb::GameAdItemResponse>(GameCommandId::GAME_AD_ITEM, ad,
                                               [&](const pb::GameAdItemResponse&) { ++finished; });

  CommonMsgDialog* box = nullptr;
  // Nothing in this test opens the box. It appears once the failed reply has been handled, so the
  // loop looks for it after each step.
  ASSERT_TRUE(StepUntil([&] {
    box = dynamic_cast<CommonMsgDialog*>(FindShown(DialogConfig::PREFAB_NETWORK_ERROR_DIALOG));
    return box != nullptr;
  }));
  EXPECT_EQ(TextAt(*box, "Msg")->text(),
            "Can't reach the server.\nPlease check your connection and try again.\nError code: 7");
  EXPECT_TRUE(box->HasConfirmCallback()) << "the request's retry action arrived";
  EXPECT_EQ(Pauses(), 1);

  pb::GameAdItemResponse ok;
  // The good reply has to be in place before the retry click; otherwise the second attempt would
  // fail with code 7 again.
  ServeReply(GameFrameCodec::EncodeReply(0, ok.SerializeAsString()));
  EXPECT_TRUE(Click(*box, "RetryBtn"));
  EXPECT_FALSE(IsShown(box));
  ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
  StepFrames(3);
  // The callback stays silent for the failed attempt and runs once for the retry, although the
  // server saw two requests.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(mServer.RequestCount(PATH), 2);
  // The retry sends the stored frame again and does not encode a new one.
  EXPECT_EQ(mServer.LastRequest(PATH).body, request->GetFrame()) << "the very same bytes go again";
  EXPECT_EQ(Pauses(), 0);
}

}  // namespace
