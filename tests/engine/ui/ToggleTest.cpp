/*
 * Checks Toggle and ToggleGroup by recording the value callbacks in order and comparing them with
 * the final states. Build makes three toggles in one group, and a table then drives them with
 * small action scripts after the group has started. The group's rule is applied at two moments,
 * when it starts in the first frame and when a toggle changes later, so the table keeps the
 * callbacks of the two apart. Other tests go through simulated taps, a group that starts with
 * several toggles on, and a toggle without a group.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestFixture.h"

#include <sstream>

#include <ostream>

using namespace eng;

namespace {

class ToggleTest : public UiTest {
 protected:
  // Three toggles side by side (screen x 440..540, 590..690, 740..840 at y 335..385) in one group.
  void Build(bool allowSwitchOff, int initiallyOn) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeElement("Tabs", canvas, {0, 0}, {600, 100});
    mGroup = panel->gameObject().AddComponent<ToggleGroup>();
    mGroup->SetAllowSwitchOff(allowSwitchOff);
    for (int i = 0; i < 3; ++i) {
      const std::string name = "t" + std::to_string(i);
      // Offsets of -150, 0 and 150 from the centre at x 640 put the toggles at 490, 640 and 790.
      RectTransform* rect = MakeElement(name, panel, {static_cast<float>(i - 1) * 150.0f, 0}, {100, 50});
      rect->gameObject().AddComponent<Image>();
      auto* toggle = rect->gameObject().AddComponent<Toggle>();
      // The initial state is set quietly and before joining the group, so setting it leaves no
      // entry in mEvents. The listener is in place before SetGroup, so a callback caused by
      // joining would be seen.
      toggle->SetIsOnWithoutNotify(i == initiallyOn);
      // The name is captured by value because the local string ends with this pass of the loop.
      toggle->onValueChanged.AddListener([this, name](bool on) { mEvents.push_back(name + (on ? ":on" : ":off")); });
      toggle->SetGroup(mGroup);
      mToggles.push_back(toggle);
    }
  }

  std::vector<bool> States() const {
    std::vector<bool> out;
    for (const Toggle* t : mToggles) out.push_back(t->isOn());
    return out;
  }

  ToggleGroup* mGroup = nullptr;
  // In order of creation: the numbers in the action scripts index this list.
  std::vector<Toggle*> mToggles;
  std::vector<std::string> mEvents;
};

struct GroupCase {
  const char* name;
  bool allowSwitchOff;
  int initiallyOn;                   // -1: none
  std::string actions;               // "click 1", "on 2", "off 0", "quiet 2", one per line
  std::vector<std::string> started;  // callbacks while the group starts
  std::vector<std::string> events;   // callbacks of the actions
  std::vector<bool> states;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class ToggleGroupTable : public ToggleTest, public ::testing::WithParamInterface<GroupCase> {};

}  // namespace

TEST_P(ToggleGroupTable, EachChangeReportsOnce) {
  const GroupCase& c = GetParam();
  Build(c.allowSwitchOff, c.initiallyOn);
  // The start rule runs in this frame. Its callbacks are checked and cleared, so that only those
  // of the actions are left for the second comparison.
  Frame(1);  // the group starts
  EXPECT_EQ(mEvents, c.started);
  mEvents.clear();
  std::istringstream in(c.actions);
  std::string verb;
  int index = 0;
  // Reads verb and index in pairs and stops when no full pair is left; an empty script skips the
  // loop.
  while (in >> verb >> index) {
    Toggle* t = mToggles[static_cast<size_t>(index)];
    if (verb == "click") t->SimulateClick();
    if (verb == "on") t->SetIsOn(true);
    if (verb == "off") t->SetIsOn(false);
    if (verb == "quiet") t->SetIsOnWithoutNotify(true);
  }
  EXPECT_EQ(mEvents, c.events);
  EXPECT_EQ(States(), c.states);
}

// When the group switches over, the old toggle reports off before the new one reports on. Setting
// a toggle to the state it already has reports nothing, so "on 2" twice gives one entry. A quiet
// change still obeys the group: t0 goes off when t2 comes on, but neither reports.
INSTANTIATE_TEST_SUITE_P(
    Table, ToggleGroupTable,
    ::testing::Values(
        GroupCase{"ClickAnotherSwitchesOver", false, 0, "click 1", {}, {"t0:off", "t1:on"}, {false, true, false}},
        GroupCase{"ClickTheOneOnKeepsIt", false, 1, "click 1", {}, {}, {false, true, false}},
        GroupCase{"TurningTheLastOneOffIsRefused", false, 1, "off 1", {}, {}, {false, true, false}},
        GroupCase{"SwitchOffAllowed", true, 1, "click 1", {}, {"t1:off"}, {false, false, false}},
        GroupCase{"SetOnTwice", true, -1, "on 2\non 2\non 0", {}, {"t2:on", "t2:off", "t0:on"}, {true, false, false}},
        GroupCase{"QuietChangeReportsNothing", false, 0, "quiet 2", {}, {}, {false, false, true}},
        GroupCase{"StartTurnsTheFirstOn", false, -1, "", {"t0:on"}, {}, {true, false, false}},
        GroupCase{"StartLeavesAllOffWhenAllowed", true, -1, "", {}, {}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToggleTest, TapsGoThroughTheGroup) {
  Build(false, 0);
  // The point (790, 360) is the centre of t2. Its second tap would leave no toggle on, so the
  // group refuses it and no event appears; the last tap hits t0.
  Play("0 tap 790 360\n3 tap 790 360\n6 tap 490 360");
  Frame(10);
  EXPECT_EQ(mEvents, (std::vector<std::string>{"t0:off", "t2:on", "t2:off", "t0:on"}));
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(ToggleTest, StartKeepsOnlyTheFirstOfSeveralOn) {
  Build(false, -1);
  mGroup->SetEnabled(false);  // a switched-off group lets several toggles be on
  mToggles[1]->SetIsOnWithoutNotify(true);
  mToggles[2]->SetIsOnWithoutNotify(true);
  mGroup->SetEnabled(true);
  // Enabling the group again does not enforce the rule at once. No frame may run before this
  // point, or the group would already have started and turned t0 on.
  ASSERT_EQ(States(), (std::vector<bool>{false, true, true}));
  Frame(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(mGroup->GetFirstActiveToggle(), mToggles[1]);
}

TEST_F(ToggleTest, LoneToggleFlipsAndShowsItsCheckMark) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rect = MakeElement("Sound", canvas, {0, 0}, {50, 50});
  auto* toggle = rect->gameObject().AddComponent<Toggle>();
  auto* check = MakeElement("Check", rect, {0, 0}, {40, 40})->gameObject().AddComponent<Image>();
  toggle->SetGraphic(check);
  // Assigning the graphic applies the current state at once: the toggle is off, so the mark is
  // transparent before any frame has run.
  EXPECT_EQ(check->tintColor().a, 0.0f);
  EXPECT_FALSE(check->IsVisible());
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  EXPECT_TRUE(toggle->SimulateClick());
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(check->tintColor().a, 1.0f);
  EXPECT_TRUE(check->IsVisible());
  toggle->SimulateClick();
  toggle->SetInteractable(false);
  // The return value tells whether the click was accepted; a toggle that is not interactable
  // refuses it, which is why only two changes are recorded.
  EXPECT_FALSE(toggle->SimulateClick());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}
