/*
 * Checks a tab group that sits on top of engine toggles and tracks the current tab by name.
 * Changes arrive in two ways: ChangeTab from code, which must stay silent, and a change of the
 * toggles themselves, which is reported to the listeners. The fixture's two listeners write into
 * one shared list, so a test can see who was called, in which order and with which toggle. Two
 * further tests build their own trees for tabs that share a name and for a group that has not
 * woken yet.
 */
#include "game/framework/QFToggleGroup.h"

#include "engine/ui/Toggle.h"
#include "tests/game/framework/WidgetTest.h"

#include <string>
#include <vector>

namespace {

// Bag, Craft and Map in one engine toggle group; Bag selected by default.
class QFToggleGroupTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    mRoot = Build("ToggleTabs");
    ASSERT_NE(mRoot, nullptr);
    Frame();
    mGroup = mRoot->GetComponent<QFToggleGroup>();
    // Added after the first frame, so the selection of the default tab is not recorded in mCalls.
    mGroup->AddOnToggleChangeListener([this](eng::Toggle* t) { mCalls.push_back("first:" + t->gameObject().name()); });
    mGroup->AddOnToggleChangeListener([this](eng::Toggle* t) { mCalls.push_back("second:" + t->gameObject().name()); });
  }

  eng::Toggle* Tab(const std::string& name) const { return Find<eng::Toggle>(mRoot, name); }
  std::vector<bool> States() const { return {Tab("Bag")->isOn(), Tab("Craft")->isOn(), Tab("Map")->isOn()}; }

  eng::GameObject* mRoot = nullptr;
  QFToggleGroup* mGroup = nullptr;
  std::vector<std::string> mCalls;
};

TEST_F(QFToggleGroupTest, TheDefaultTabIsSelectedWhenTheGroupWakes) {
  EXPECT_EQ(mGroup->currentTab(), "Bag");
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(QFToggleGroupTest, ChangeTabNeverCallsTheCallbacks) {
  struct Step {
    const char* tab;
    std::vector<bool> states;
  };
  // Covers the current tab, two real changes and a repeat. Selecting the tab that is already
  // current must not switch it off.
  const std::vector<Step> steps{
      {"Bag", {true, false, false}},  // the current tab
      {"Map", {false, false, true}},
      {"Craft", {false, true, false}},
      {"Craft", {false, true, false}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tab);
    mGroup->ChangeTab(s.tab);
    EXPECT_EQ(mGroup->currentTab(), s.tab);
    EXPECT_EQ(States(), s.states);
  }
  EXPECT_TRUE(mCalls.empty());
}

TEST_F(QFToggleGroupTest, ATapOnAnotherTabCallsEveryCallbackOnceWithItsToggle) {
  ASSERT_TRUE(Tab("Craft")->SimulateClick());
  // The tap also switches Bag off, yet only the toggle that came on is reported.
  EXPECT_EQ(mCalls, (std::vector<std::string>{"first:Craft", "second:Craft"}));
  EXPECT_EQ(mGroup->currentTab(), "Craft");

  // Tapping the selected tab changes nothing.
  mCalls.clear();
  Tab("Craft")->SimulateClick();
  EXPECT_TRUE(mCalls.empty());

  // After a ChangeTab, taps are reported against the tab it selected.
  mGroup->ChangeTab("Map");
  Tab("Map")->SimulateClick();
  EXPECT_TRUE(mCalls.empty());
  Tab("Bag")->SimulateClick();
  EXPECT_EQ(mCalls, (std::vector<std::string>{"first:Bag", "second:Bag"}));
}

// The tree has an A and a B tab on the left side and an A on the right, so toggles are looked up
// by path. ChangeTab goes by name and must switch both A toggles, not just the first one found.
TEST_F(WidgetTest, QFToggleGroupSwitchesTabsOfOneNameTogether) {
  eng::GameObject* root = Build("TwinTabs");
  ASSERT_NE(root, nullptr);
  auto* group = root->GetComponent<QFToggleGroup>();
  int calls = 0;
  group->AddOnToggleChangeListener([&calls](eng::Toggle*) { ++calls; });
  auto* leftA = Find<eng::Toggle>(root, "Left/A");
  auto* leftB = Find<eng::Toggle>(root, "Left/B");
  auto* rightA = Find<eng::Toggle>(root, "Right/A");
  EXPECT_EQ(group->currentTab(), "B");
  EXPECT_TRUE(leftB->isOn());

  group->ChangeTab("A");
  EXPECT_TRUE(leftA->isOn());
  EXPECT_TRUE(rightA->isOn());
  EXPECT_FALSE(leftB->isOn());
  EXPECT_EQ(calls, 0);
}

// The holder is inactive, so the group's Awake has not run when ChangeTab is called. The toggles
// are also added after the group, which means they have to be picked up at that call and not when
// the component is added.
TEST_F(WidgetTest, QFToggleGroupNotYetAwakeInitialisesAtTheFirstChangeTab) {
  auto* holder = eng::GameObject::Create("Tabs");
  holder->SetActive(false);
  auto* group = holder->AddComponent<QFToggleGroup>();
  auto* a = eng::GameObject::Create("A", &holder->transform())->AddComponent<eng::Toggle>();
  auto* b = eng::GameObject::Create("B", &holder->transform())->AddComponent<eng::Toggle>();
  int calls = 0;
  group->AddOnToggleChangeListener([&calls](eng::Toggle*) { ++calls; });

  group->ChangeTab("B");
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(group->currentTab(), "B");
  EXPECT_EQ(calls, 0);

  // Once awake, a change to another tab is reported.
  holder->SetActive(true);
  a->SetIsOn(true);
  // Exactly one call: waking after ChangeTab has already initialised the group must not hook up
  // the toggles a second time. Unlike ChangeTab, SetIsOn notifies and so is reported.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(group->currentTab(), "A");
}

}  // namespace
