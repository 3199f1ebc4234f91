/*
 * Tests the flying messages, the touch blocker, the movie bars, the injury limit and the property
 * drop arrow. The first three are driven from outside: a test broadcasts on the notification bus,
 * steps frames of 0.02 s and looks at the components. A frame has to run between adding a
 * component and the first broadcast, because listening begins there. FlyMsgTest builds its message
 * manager by hand, while the last test takes the shipped layer prefab. The injury limit and the
 * arrow are called directly, without the bus.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/gui/GUIFlyMsg.h"
#include "game/ui/gui/GUIFlyMsgManger.h"
#include "game/ui/gui/GUIMovieCover.h"
#include "game/ui/gui/GUIPlayerHeavyInjuredFX.h"
#include "game/ui/gui/GUIPropertyDropArrowFX.h"
#include "game/ui/gui/GUITouchDisable.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui_test::UiDialogTest;
using zs::test::StepFrames;

constexpr double DT = 1.0 / 50.0;  // frames of 0.02 s

// Adding 0.5 rounds to the nearest whole frame. Without it a quotient such as 0.3 / 0.02 that
// lands just under 15 would be cut to 14 frames.
void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds / DT + 0.5), DT); }

class FlyMsgTest : public UiDialogTest {
 protected:
  // The prefab and the start object are handed to the manager before the frame in which it starts,
  // so both are in place when the first message arrives.
  void SetUp() override {
    UiDialogTest::SetUp();
    eng::GameObject* root = eng::GameObject::Create("FlyMsgRoot", Manager().GetDialogRootTrans());
    eng::GameObject* start = eng::GameObject::Create("Start", &root->transform());
    mManager = root->AddComponent<GUIFlyMsgManger>();
    mManager->FlyMsgPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/UI/GUIFlyMsg");
    ASSERT_NE(mManager->FlyMsgPrefab, nullptr);
    mManager->flyMsgStartPH = start;
    StepFrames(1, DT);  // the manager starts and listens
  }
  // Searches anew at each call, so a list taken before a broadcast lacks the message it makes. The
  // tests rely on the order of sending: msgs[1] is the second message sent.
  std::vector<GUIFlyMsg*> Messages() const { return mManager->gameObject().GetComponentsInChildren<GUIFlyMsg>(true); }
  static void Common(const std::string& text) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG, text);
  }
  static void Error(const std::string& text) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, text);
  }

  GUIFlyMsgManger* mManager = nullptr;
};

// Common messages keep 0.4 s between their starts. Three sent at once get delays of 0, 0.4 and
// 0.8, and minFlyTime, the earliest start for the next one, moves to now + 1.2.
TEST_F(FlyMsgTest, ThreeCommonMessagesInOneFrameShowAtZeroPointFourAndPointEight) {
  const float now = eng::Time::time();
  Common("one");
  Common("two");
  Common("three");
  const auto msgs = Messages();
  ASSERT_EQ(msgs.size(), 3u);
  EXPECT_NEAR(msgs[0]->delay(), 0.0f, 1e-4f);
  EXPECT_NEAR(msgs[1]->delay(), 0.4f, 1e-4f);
  EXPECT_NEAR(msgs[2]->delay(), 0.8f, 1e-4f);
  EXPECT_NEAR(mManager->minFlyTime(), now + 1.2f, 1e-4f);
  EXPECT_EQ(msgs[1]->msgTF->text(), "two");

  // The looks fall at 0.2, 0.5, 0.9 and 1.9 s after sending. The second and third come 0.1 s after
  // the starts at 0.4 and 0.8, and by the last one even the third message has finished its flight.
  StepSeconds(0.2);
  EXPECT_TRUE(msgs[0]->isVisible());
  EXPECT_FALSE(msgs[1]->isVisible());
  EXPECT_FALSE(msgs[2]->isVisible());
  StepSeconds(0.3);
  EXPECT_TRUE(msgs[1]->isVisible());
  EXPECT_FALSE(msgs[2]->isVisible());
  StepSeconds(0.4);
  EXPECT_TRUE(msgs[2]->isVisible());
  StepSeconds(1.0);
  EXPECT_FALSE(msgs[0]->gameObject().activeSelf()) << "a finished message goes back to its pool";
  EXPECT_FALSE(msgs[2]->gameObject().activeSelf());
}

// The error takes no place in the queue: "b" waits 0.4 s for "a" alone, where a counted error
// would have made it 0.8.
TEST_F(FlyMsgTest, AnErrorShowsAtOnceInRedWithoutShiftingTheQueue) {
  Common("a");
  Error("heavy");
  Common("b");
  const auto msgs = Messages();
  ASSERT_EQ(msgs.size(), 3u);
  EXPECT_NEAR(msgs[1]->delay(), 0.0f, 1e-4f);
  EXPECT_EQ(msgs[1]->msgTF->text(), "<color=red>heavy");
  EXPECT_NEAR(msgs[2]->delay(), 0.4f, 1e-4f);
}

TEST_F(FlyMsgTest, MessagesUnderADialogShowAtOnceButStillPushTheQueue) {
  QFTimeScale::instance().Pause();
  Common("x");
  Common("y");
  StepSeconds(0.5);  // scaled time stands still
  auto msgs = Messages();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_NEAR(msgs[1]->delay(), 0.0f, 1e-4f);
  EXPECT_TRUE(msgs[1]->isVisible()) << "unscaled flights run under the pause";
  // Game time has not moved during the pause, so the two places taken by "x" and "y" still lie
  // wholly ahead and "z" waits 0.8 s. Had the 0.5 s of real time counted, only 0.3 would be left.
  // Resuming comes first because a message sent under the pause gets no delay.
  QFTimeScale::instance().Resume();
  Common("z");
  msgs = Messages();
  EXPECT_NEAR(msgs.back()->delay(), 0.8f, 1e-3f);
}

TEST_F(FlyMsgTest, AMessageWithItsOwnDelayKeepsItEvenWhilePaused) {
  const float before = mManager->minFlyTime();
  QFTimeScale::instance().Pause();
  // The types are spelled out so that the literal travels as a std::string, like the texts of the
  // other messages.
  QuillframeFacade::NOTIFY().Broadcast<std::string, float>(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, "later",
                                                           1.2f);
  const auto msgs = Messages();
  ASSERT_EQ(msgs.size(), 1u);
  StepSeconds(1.0);
  EXPECT_FALSE(msgs[0]->isVisible());
  StepSeconds(0.3);
  EXPECT_TRUE(msgs[0]->isVisible());
  // A message with its own delay leaves the queue alone, so the next common message is not pushed
  // back by it.
  EXPECT_EQ(mManager->minFlyTime(), before);
  // Gives back the pause taken above; the time scale is one shared instance.
  QFTimeScale::instance().Resume();
}

TEST_F(UiDialogTest, TheTouchBlockerHasNoCounter) {
  eng::GameObject* root = eng::GameObject::Create("Touch", Manager().GetDialogRootTrans());
  eng::GameObject::Create(GUITouchDisable::BLOCKER_NAME, &root->transform());
  auto* blocker = root->AddComponent<GUITouchDisable>();
  StepFrames(1);
  EXPECT_FALSE(blocker->isBlocking());
  QFNotification& bus = QuillframeFacade::NOTIFY();
  // Two disables are undone by a single enable: the state is a flag, and callers cannot nest their
  // requests.
  bus.Broadcast(NotifyConfig::GUI_DISABLE_TOUCH);
  bus.Broadcast(NotifyConfig::GUI_DISABLE_TOUCH);
  EXPECT_TRUE(blocker->isBlocking());
  bus.Broadcast(NotifyConfig::GUI_ENABLE_TOUCH);
  EXPECT_FALSE(blocker->isBlocking());
  root->SetActive(false);  // stops listening
  bus.Broadcast(NotifyConfig::GUI_DISABLE_TOUCH);
  EXPECT_FALSE(blocker->isBlocking());
}

TEST_F(UiDialogTest, HidingTheMovieBarsHidesTheInterfaceUntilTheyAreGone) {
  eng::GameObject* root = eng::GameObject::Create("Cover", Manager().GetDialogRootTrans());
  eng::GameObject* gui = eng::GameObject::Create("Gui", Manager().GetDialogRootTrans());
  auto* cover = root->AddComponent<GUIMovieCover>();
  cover->guiRoot = gui;
  cover->topImg = eng::GameObject::Create("Top", &root->transform())->AddComponent<eng::Image>();
  cover->bottomImg = eng::GameObject::Create("Bottom", &root->transform())->AddComponent<eng::Image>();
  StepFrames(1, DT);
  // Hiding the bars takes about one second. At 0.9 s the bottom bar still has some height and the
  // interface stays off; at 1.1 s the bar is flat and the interface is back.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GUI_MOVIE_COVER_HIDE);
  EXPECT_FALSE(gui->activeSelf());
  StepSeconds(0.9);
  EXPECT_FALSE(gui->activeSelf());
  EXPECT_GT(cover->bottomImg->transform().localScale().y, 0.0f);
  StepSeconds(0.2);
  EXPECT_TRUE(gui->activeSelf());
  EXPECT_EQ(cover->bottomImg->transform().localScale().y, 0.0f);

  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GUI_MOVIE_COVER_SHOW);
  // No frame has run since the broadcast, so this sees the starting height that the listener sets
  // at once. The bars then grow to full height within 1.1 s, with the interface left on.
  EXPECT_EQ(cover->topImg->transform().localScale().y, 0.0f);
  StepSeconds(1.1);
  EXPECT_EQ(cover->topImg->transform().localScale().y, 1.0f);
  EXPECT_TRUE(gui->activeSelf());
}

struct InjuredCase {
  int blood;
  int max;
  bool shown;
};

// Needs no dialog fixture, since the rule is a static function of two numbers.
class HeavyInjury : public ::testing::TestWithParam<InjuredCase> {};

TEST_P(HeavyInjury, ShowsAtOneFifthOfTheMaximumOrLessWhileAlive) {
  EXPECT_EQ(GUIPlayerHeavyInjuredFX::IsInjured(GetParam().blood, GetParam().max), GetParam().shown);
}

// One fifth of 200 is 40, so 40 is the last value that shows and 41 the first that does not. Zero
// blood is below the limit too but means dead, hence false.
INSTANTIATE_TEST_SUITE_P(Table, HeavyInjury,
                         ::testing::Values(InjuredCase{40, 200, true}, InjuredCase{41, 200, false},
                                           InjuredCase{1, 200, true}, InjuredCase{0, 200, false},
                                           InjuredCase{200, 200, false}));

// Check takes the value and the time of the look, so the test passes times by hand and steps no
// frames. The value drops by one at 1, 2, 3 and 4 s, and each drop restarts the 1.5 s.
TEST_F(UiDialogTest, PropertyDropArrowStaysUpWhileFallingAndGoesDownOneAndAHalfSecondsAfter) {
  GUIPropertyDropArrowFX& arrow = *eng::GameObject::Create("Arrow")->AddComponent<GUIPropertyDropArrowFX>();
  arrow.Check(100, 0.0f);
  EXPECT_FALSE(arrow.isShow) << "the first look is no fall";
  for (int s = 1; s <= 4; ++s) {
    arrow.Check(100 - s, static_cast<float>(s));
    EXPECT_TRUE(arrow.isShow) << s;
  }
  // The same value exactly 1.5 s after the last drop: the arrow is still up, so the limit itself
  // belongs to the showing time.
  arrow.Check(96, 5.5f);
  EXPECT_TRUE(arrow.isShow);
  arrow.Check(97, 5.6f);
  EXPECT_FALSE(arrow.isShow) << "a rise never shows it; 1.6 s after the last fall";
}

}  // namespace

namespace {

// The shipped screen layer carries the message manager, the bars and the blocker, ready to listen.
TEST_F(UiDialogTest, TheShippedScreenLayerShowsMessagesAndBlocksTouches) {
  auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/UI/GUIScreenLayer");
  ASSERT_NE(prefab, nullptr) << mLog->Dump();
  eng::GameObject* layer = eng::Instantiate(*prefab, Manager().GetDialogRootTrans());
  ASSERT_NE(layer, nullptr);
  StepFrames(1);
  auto* blocker = layer->GetComponentInChildren<GUITouchDisable>();
  ASSERT_NE(blocker, nullptr);
  EXPECT_FALSE(blocker->isBlocking());
  // Wrapped in std::string so that the bus carries that type and not a character pointer, as
  // Common does above.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG, std::string("Got Bread x1"));
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GUI_DISABLE_TOUCH);
  EXPECT_TRUE(blocker->isBlocking());
  // The first message of a fresh manager has no delay, so a tenth of a second is enough to see it.
  StepSeconds(0.1);
  const auto msgs = layer->GetComponentsInChildren<GUIFlyMsg>();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_TRUE(msgs[0]->isVisible());
  // A part of the prefab that logs an error while loading or listening fails the test even if the
  // message and the blocker work.
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

}  // namespace
