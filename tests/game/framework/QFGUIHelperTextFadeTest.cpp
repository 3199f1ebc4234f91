/*
 * Checks the helpers that set a label's text and the one that fades graphics in. The text tests
 * reach one label through itself, its object and its transform, with plain text or with a key
 * looked up in the facade's I18N table, and watch the log for reports. The fade tests build a
 * small tree of images and texts, start a fade and step frames of fixed length, then read the
 * alpha of each graphic to see the delay, the ramp and the end.
 */
#include "game/framework/QFGUIHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class QFGUIHelperTextTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    mObject = eng::GameObject::Create("Title");
    mObject->AddComponent<eng::RectTransform>();
    mLabel = mObject->AddComponent<eng::Text>();
  }

  eng::GameObject* mObject = nullptr;
  eng::Text* mLabel = nullptr;
};

TEST_F(QFGUIHelperTextTest, TheLabelIsFoundFromItselfItsObjectOrItsTransform) {
  // Storing the table also makes EN_US the current language, so the key cases below resolve to
  // "Retry".
  QuillframeFacade::I18N().SetTextDic({{"Button_Retry", "Retry"}}, "EN_US");
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* shown;
  };
  const std::vector<Case> cases{
      {"label", [&] { QFGUIHelper::SetText(mLabel, "a"); }, "a"},
      {"object", [&] { QFGUIHelper::SetText(mObject, "b"); }, "b"},
      {"transform", [&] { QFGUIHelper::SetText(&mObject->transform(), "c"); }, "c"},
      {"label, key", [&] { QFGUIHelper::SetTextWithKey(mLabel, "Button_Retry"); }, "Retry"},
      {"object, key", [&] { QFGUIHelper::SetTextWithKey(mObject, "Button_Retry"); }, "Retry"},
      {"transform, key", [&] { QFGUIHelper::SetTextWithKey(&mObject->transform(), "Button_Retry"); }, "Retry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts a different text back first; otherwise a call that did nothing would pass on the
    // "Retry" left by the previous key case.
    mLabel->SetText("before");
    zs::test::LogCapture log;
    c.set();
    EXPECT_EQ(mLabel->text(), c.shown);
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
  }
}

TEST_F(QFGUIHelperTextTest, AMissingKeyShowsTheEmptyText) {
  mLabel->SetText("before");
  zs::test::LogCapture log;
  QFGUIHelper::SetTextWithKey(mObject, "No_Such_Key");
  // The label is overwritten with the empty result of the failed lookup and does not keep
  // "before".
  EXPECT_EQ(mLabel->text(), "");
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "I18N can't get text with key: No_Such_Key"));
}

TEST_F(QFGUIHelperTextTest, AnObjectWithoutALabelIsReported) {
  auto* bare = eng::GameObject::Create("Bare");
  zs::test::LogCapture log;
  QFGUIHelper::SetText(bare, "lost");
  QFGUIHelper::SetText(static_cast<eng::Text*>(nullptr), "lost");
  QFGUIHelper::SetText(static_cast<eng::GameObject*>(nullptr), "lost");
  // Three calls give one line: an existing object without a label is reported by name, while a
  // null label and a null object are ignored silently.
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].text, "QFGUIHelper.SetText: no label on Bare");
}

// Dialog (Image) > Title (Text) > Icon (Image), and a hidden Hint (Image).
class QFGUIHelperFadeTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    mDialog = Element("Dialog", nullptr)->AddComponent<eng::Image>();
    mTitle = Element("Title", &mDialog->transform())->AddComponent<eng::Text>();
    mIcon = Element("Icon", &mTitle->transform())->AddComponent<eng::Image>();
    mHint = Element("Hint", &mDialog->transform())->AddComponent<eng::Image>();
    // Hidden before any fade starts, so a fade on Dialog passes it over and its alpha stays at 1.
    mHint->gameObject().SetActive(false);
  }

  static eng::GameObject* Element(const std::string& name, eng::Transform* parent) {
    auto* object = eng::GameObject::Create(name, parent);
    object->AddComponent<eng::RectTransform>();
    return object;
  }

  // Leaves out mHint, which takes no part in the fade and is checked on its own.
  std::vector<float> Alphas() const { return {mDialog->color().a, mTitle->color().a, mIcon->color().a}; }
  static std::vector<float> All(float a) { return {a, a, a}; }

  eng::Image* mDialog = nullptr;
  eng::Text* mTitle = nullptr;
  eng::Image* mIcon = nullptr;
  eng::Image* mHint = nullptr;
};

TEST_F(QFGUIHelperFadeTest, EveryGraphicStartsClearAndIsOpaqueAfterDelayAndDuration) {
  // The duration is 1.0 s and the delay 0.5 s, so the fade ends at 1.5 s. The alphas drop to 0
  // within the call itself, before a frame has run, so nothing flashes up opaque during the delay.
  QFGUIHelper::QFFadeShow(&mDialog->gameObject(), 1.0f, 0.5f);
  EXPECT_EQ(Alphas(), All(0.0f));
  // Only the graphics shown at the time fade.
  EXPECT_EQ(mHint->color().a, 1.0f);

  zs::test::StepFrames(24, 1.0 / 60.0);  // 0.4 s: still in the delay
  EXPECT_EQ(Alphas(), All(0.0f));

  zs::test::StepFrames(30, 1.0 / 60.0);  // 0.9 s: fading
  for (float a : Alphas()) {
    EXPECT_GT(a, 0.0f);
    EXPECT_LT(a, 1.0f);
  }

  // The steps add up: 24 + 30 + 45 = 99 frames, or 1.65 s, which is past the end at 1.5 s. The
  // alpha must then be exactly 1, not merely close to it.
  zs::test::StepFrames(45, 1.0 / 60.0);  // 1.65 s: done
  EXPECT_EQ(Alphas(), All(1.0f));
}

TEST_F(QFGUIHelperFadeTest, TheFadeCountsGameTime) {
  eng::Time::SetTimeScale(0.0f);
  QFGUIHelper::QFFadeShow(&mTitle->transform(), 0.2f, 0.0f);
  // One second of frames is five times the 0.2 s duration, yet at time scale 0 the fade makes no
  // progress.
  zs::test::StepFrames(60, 1.0 / 60.0);
  EXPECT_EQ(mTitle->color().a, 0.0f);
  EXPECT_EQ(mIcon->color().a, 0.0f);
  EXPECT_EQ(mDialog->color().a, 1.0f);  // above the target: untouched

  eng::Time::SetTimeScale(1.0f);
  // 15 frames are 0.25 s of game time, enough for the whole 0.2 s fade, which shows that it had
  // only been waiting.
  zs::test::StepFrames(15, 1.0 / 60.0);
  EXPECT_EQ(mTitle->color().a, 1.0f);
  EXPECT_EQ(mIcon->color().a, 1.0f);
}

}  // namespace
