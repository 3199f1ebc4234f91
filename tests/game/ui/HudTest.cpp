// The in-scene HUD on the shipped templates, with a fake player record and
// run clock: actor blood bar, tips bubble, clock, buff row and quick-use
// buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/actors/ActorTypes.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/hud/ActorSearcLoadingBar.h"
#include "game/ui/hud/ActorTipsBar.h"
#include "game/ui/hud/BuffIconBar.h"
#include "game/ui/hud/BuffIconCp.h"
#include "game/ui/hud/HudComponents.h"
#include "game/ui/hud/SceneUITimeComponent.h"
#include "game/ui/hud/UseableItemBtn.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui_test {
namespace {

constexpr double DT = 0.02;

// Rounds to whole frames: 0.76 s is 38 frames. The 0.5 guards against a quotient that falls just
// short of a whole number.
void StepSeconds(double seconds) { zs::test::StepFrames(static_cast<int>(seconds / DT + 0.5), DT); }

// What the quick-use buttons put on the bus, in order: "m24:<slot>", "m15:<id>".
class ItemTapBus {
 public:
  // Both listeners write to one list, so the order between the two kinds of notice can be checked
  // as well.
  ItemTapBus() {
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.AddListener(NotifyConfig::GAME_TAP_UI_ITEM_ICON, this, &ItemTapBus::OnTap);
    bus.AddListener(NotifyConfig::USE_ITEM_IN_GAME_UI, this, &ItemTapBus::OnUse);
  }
  // The bus was given this object's address, so both listeners must go before the object does.
  ~ItemTapBus() {
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.RemoveListener(NotifyConfig::GAME_TAP_UI_ITEM_ICON, this, &ItemTapBus::OnTap);
    bus.RemoveListener(NotifyConfig::USE_ITEM_IN_GAME_UI, this, &ItemTapBus::OnUse);
  }
  std::vector<std::string> seen;

 private:
  void OnTap(int slot) { seen.push_back("m24:" + std::to_string(slot)); }
  void OnUse(const std::string& id) { seen.push_back("m15:" + id); }
};

// Builds the whole HUD from its prefab for each test. Tests then change the player record or the
// clock, step frames and read what the components show.
class HudTest : public InventoryUiTest {
 protected:
  void SetUp() override {
    InventoryUiTest::SetUp();
    if (HasFatalFailure()) return;
    // The component types are registered before the prefab is loaded and instantiated, so that
    // they are known by then.
    RegisterActorTypes();
    RegisterHudComponents();
    // Set before the HUD wakes, so that its first drawing already shows 09:05.
    SetClock(9 * 3600 + 5 * 60);
    auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/UI/SceneHud");
    ASSERT_NE(prefab, nullptr) << mLog->Dump();
    mHud = eng::Instantiate(*prefab);
    ASSERT_NE(mHud, nullptr);
    zs::test::StepFrames(1, DT);  // everything wakes and starts
  }

  // Writing the seconds alone is not enough: Recalculate must follow to bring the rest of the date
  // in line with them.
  static void SetClock(int second) {
    GameDateTime& date = VoManger::instance().gameVo->date;
    date.secondFromStart = second;
    date.Recalculate();
  }
  template <class T>
  T* Find(const std::string& path) const {
    // A wrong path and a missing component both give null.
    eng::Transform* t = mHud->transform().Find(path);
    return t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
  }

  eng::GameObject* mHud = nullptr;
};

TEST_F(HudTest, TwoHitsHalfASecondApartKeepTheBarUpUntilOnePointThreeSeconds) {
  auto follow = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Common/FollowNode");
  ASSERT_NE(follow, nullptr);
  // The follow node leaves without an actor to follow; its bar stays.
  eng::Transform* barObject = eng::Instantiate(*follow)->transform().Find("BloodBar");
  // Taken off the follow node before the next frame runs, since the node would otherwise take the
  // bar with it.
  barObject->SetParent(nullptr);
  auto* bar = barObject->gameObject().GetComponent<ActorBloodBar>();
  ASSERT_NE(bar, nullptr);
  bar->Initialize(100, 100);
  zs::test::StepFrames(1, DT);
  auto alpha = [&] { return bar->bg->color().a; };
  EXPECT_EQ(alpha(), 0.0f);

  // The second hit starts the waiting time again. Its fade begins 0.8 s later, at 1.3 s, so the
  // bar is still solid at 1.26 s; counted from the first hit, the fade would have begun at 0.8 s.
  bar->Show(80, 100);
  StepSeconds(0.5);
  bar->Show(30, 100);
  StepSeconds(0.76);  // 1.26 s after the first hit
  EXPECT_TRUE(bar->isShown());
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  // The width is the share of blood left: 30 of 100 gives 0.3.
  EXPECT_FLOAT_EQ(bar->progress->transform().localScale().x, 0.3f);
  StepSeconds(0.3);  // past the fade that starts 0.8 s after the second hit
  EXPECT_FALSE(bar->isShown());
  EXPECT_EQ(alpha(), 0.0f);
}

TEST_F(HudTest, BloodAtThirtyOfAHundredGivesABloodTipAfterOneSecond) {
  auto* tips = Find<ActorTipsBar>("Root/PlayerTips");
  ASSERT_NE(tips, nullptr);
  player().property.maxBlood = 100;
  // Thirty of a hundred is the highest share that still gives a tip; a test below checks that 31
  // gives none.
  player().property.currentBlood = 30;
  StepSeconds(0.9);
  EXPECT_EQ(tips->tipsTF()->text(), "");
  StepSeconds(0.2);
  // The tip may be any of three lines, so the test accepts each of them and does not depend on the
  // draw.
  std::vector<std::string> lines;
  for (int n = 0; n < 3; ++n) lines.push_back(EnglishText("ActorTips_Blood_" + std::to_string(n)));
  const std::string shown = tips->tipsTF()->text();
  EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end()) << shown;
  EXPECT_GT(tips->transform().localScale().x, 0.5f);
  StepSeconds(2.5);  // shown for 2 s, then shrunk away
  EXPECT_EQ(tips->transform().localScale().x, 0.0f);
}

// The bubble rises above the player's head, where the clock and the status
// panel stand when he is in the middle of the screen: it is drawn over them.
TEST_F(HudTest, TheTipBubbleIsDrawnOverTheClockAndTheStatusPanel) {
  auto* canvas = mHud->GetComponent<eng::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // Collect lists the graphics in drawing order, so a higher index lies on top.
  const std::vector<eng::UISystem::DrawItem> drawn =
      eng::Runtime::instance().GetSystem<eng::UISystem>().Collect(*canvas);
  eng::Transform* bubble = mHud->transform().Find("Root/PlayerTips/Bubble");
  ASSERT_NE(bubble, nullptr);
  // Gives the drawing places of the graphics on or below a transform by walking up from each
  // graphic through its parents. A null transform matches nothing, so a wrong path yields an empty
  // list and fails the checks below.
  const auto at = [&drawn](const eng::Transform* under) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      for (const eng::Transform* t = &drawn[i].graphic->transform(); t != nullptr; t = t->parent()) {
        if (t == under) places.push_back(i);
      }
    }
    return places;
  };
  const std::vector<std::size_t> tip = at(bubble);
  ASSERT_EQ(tip.size(), 1u);
  for (const char* panel : {"Root/Clock", "Root/Status"}) {
    const std::vector<std::size_t> below = at(mHud->transform().Find(panel));
    ASSERT_FALSE(below.empty()) << panel;
    // It is enough to compare the panel's topmost graphic: if that lies below the bubble, so do
    // the others.
    EXPECT_LT(*std::max_element(below.begin(), below.end()), tip.front()) << panel;
  }
}

TEST_F(HudTest, BloodAtThirtyOneOfAHundredGivesNoTip) {
  auto* tips = Find<ActorTipsBar>("Root/PlayerTips");
  ASSERT_NE(tips, nullptr);
  player().property.maxBlood = 100;
  player().property.currentBlood = 31;
  // Three times the second after which a tip would have come, so a late one would be noticed too.
  StepSeconds(3.1);
  EXPECT_EQ(tips->tipsTF()->text(), "");
  EXPECT_EQ(tips->transform().localScale().x, 0.0f);
}

TEST_F(HudTest, TheClockAtNineOFiveShowsTheTimeAndPutsTheSunAtItsShareOfTheDay) {
  EXPECT_EQ(Find<QFTextField>("Root/Clock/Time")->text(), "09:05");
  EXPECT_EQ(Find<QFTextField>("Root/Clock/Day")->text(), "0");
  eng::Transform* sun = mHud->transform().Find("Root/Clock/Sky/Sun");
  // The sun travels 260 units from x = -130 in the course of a day. 09:05 is minute 545 of 1440,
  // which puts it at -130 + 98.4 = -31.6.
  EXPECT_NEAR(sun->localPosition().x, -130.0f + 545.0f / 1440.0f * 260.0f, 1e-3f);
  EXPECT_NEAR(sun->localPosition().x, -31.6f, 0.01f);

  SetClock(86400 * 2);  // 00:00 of the third day: drawn at the next redraw, 0.5 s on
  StepSeconds(0.6);
  EXPECT_EQ(Find<QFTextField>("Root/Clock/Time")->text(), "00:00");
  // Days count from 0, so two full days of 86400 s show "2". Midnight also puts the sun back at
  // the left end.
  EXPECT_EQ(Find<QFTextField>("Root/Clock/Day")->text(), "2");
  EXPECT_FLOAT_EQ(sun->localPosition().x, -130.0f);
}

TEST_F(HudTest, AnAddedBuffShowsItsIconAtTheEndOfThatFrameAndAnEndedOneLosesIt) {
  auto* bar = Find<BuffIconBar>("Root/BuffBar");
  ASSERT_NE(bar, nullptr);
  const int now = VoManger::instance().gameVo->date.secondFromStart;
  // The end lies 5400 s ahead of a total of 10800 s, so the icon shows 1.5 hours and a cover
  // filled to one half. The second buff has no end given and shows neither.
  player().AddBuffVo(BuffVo("Buff001", now + 5400, 3 * 3600));  // 1.5 of 3 hours left
  player().AddBuffVo(BuffVo("Buff002"));
  // Adding a buff does not touch the row at once; the icons appear only when the frame has run.
  ASSERT_TRUE(bar->icons().empty());
  zs::test::StepFrames(1, DT);
  ASSERT_EQ(bar->icons().size(), 2u);
  // Kept to see later that a change to the list leaves the other icons as the same objects and
  // does not build them anew.
  BuffIconCp* timed = bar->icons()[0].get();
  BuffIconCp* lasting = bar->icons()[1].get();
  EXPECT_EQ(timed->remainTimeTF->text(), "1.5" + EnglishText("Common_Hour"));
  EXPECT_FLOAT_EQ(timed->cdCover->fillAmount(), 0.5f);
  EXPECT_FALSE(lasting->remainTimeTF->gameObject().activeSelf());
  EXPECT_EQ(lasting->cdCover->fillAmount(), 0.0f);

  player().AddBuffVo(BuffVo("Buff002"));  // a second record of the same id: its own icon
  zs::test::StepFrames(1, DT);
  ASSERT_EQ(bar->icons().size(), 3u);
  EXPECT_EQ(bar->icons()[0].get(), timed);
  EXPECT_EQ(bar->icons()[1].get(), lasting);

  player().RemoveBuffVo("Buff001");
  zs::test::StepFrames(1, DT);
  ASSERT_EQ(bar->icons().size(), 2u);
  EXPECT_FALSE(timed->gameObject().activeSelf());
  // The icons after the removed one move up, so the lasting buff is now first.
  EXPECT_EQ(bar->icons()[0].get(), lasting);
}

TEST_F(HudTest, AQuickUseTapSendsTheSlotThenTheItemAndASecondTapWithinOneSecondNothing) {
  // Slot 2 gets an item and slot 0 stays empty, so one tap of each kind can be compared.
  player().useableItemList[2] = PutInBag("Item1001", 3);
  ItemTapBus bus;
  auto* empty = Find<eng::Button>("Root/Items/Item0");
  auto* filled = Find<eng::Button>("Root/Items/Item2");
  ASSERT_NE(filled, nullptr);
  // The button picks up the new item during a frame, so its count is read only after this step.
  zs::test::StepFrames(1, DT);
  EXPECT_EQ(Find<QFTextField>("Root/Items/Item2/Num")->text(), "3");

  empty->SimulateClick();
  EXPECT_TRUE(bus.seen.empty());
  filled->SimulateClick();
  EXPECT_EQ(bus.seen, (std::vector<std::string>{"m24:2", "m15:Item1001"}));
  // Every quick-use button cools down, not only the tapped one.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Find<UseableItemBtn>("Root/Items/Item" + std::to_string(i))->isDuringCoolDown()) << i;
  }
  // The taps fall 0.9 and 1.1 s after the first. The early one is refused and does not lengthen
  // the wait; the later one adds its two notices, making four.
  StepSeconds(0.9);
  filled->SimulateClick();
  EXPECT_EQ(bus.seen.size(), 2u);
  StepSeconds(0.2);
  filled->SimulateClick();
  EXPECT_EQ(bus.seen.size(), 4u);
}

TEST_F(HudTest, TheSearchBarFillsOverTwoSecondsAndTheQuitEventHidesItAtOnce) {
  auto follow = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Player/PlayerFollowNode");
  ASSERT_NE(follow, nullptr) << mLog->Dump();
  eng::Transform* barObject = eng::Instantiate(*follow)->transform().Find("SearchBar");
  ASSERT_NE(barObject, nullptr);
  barObject->SetParent(nullptr);  // a follow node without a target removes itself
  auto* bar = barObject->gameObject().GetComponent<ActorSearcLoadingBar>();
  ASSERT_NE(bar, nullptr);
  zs::test::StepFrames(1, DT);
  EXPECT_FALSE(bar->isShown());
  QuillframeFacade::NOTIFY().Broadcast("START_PLAY_SEARCH_LOADING");
  StepSeconds(1.0);
  EXPECT_TRUE(bar->isShown());
  // Halfway through, the bounds are wide on purpose: the test asks only that the bar is moving,
  // not how the fill runs over time.
  EXPECT_GT(bar->fill(), 0.1f);
  EXPECT_LT(bar->fill(), 0.95f);
  QuillframeFacade::NOTIFY().Broadcast("SEARCH_COMMAND_QUIT");
  EXPECT_FALSE(bar->isShown());

  QuillframeFacade::NOTIFY().Broadcast("START_PLAY_SEARCH_LOADING");
  // Starting again after a quit begins from empty and does not go on from where the first run
  // stopped. No frame has run yet, so the reset comes with the notice itself.
  EXPECT_EQ(bar->fill(), 0.0f);
  StepSeconds(2.1);
  // After the two seconds the bar hides by itself, without a quit notice.
  EXPECT_FALSE(bar->isShown());
}

}  // namespace
}  // namespace ui_test
