// The lift's floor choice: one toggle per floor, the current one selected;
// OK calls back only for another floor.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/ElevatorChoiceFloorDialog.h"
#include "tests/game/ui/TalkUiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_test {
namespace {

// Opens the dialog through the manager and records each callback in two lists that grow together:
// calls[i] is the floor and users[i] the object handed over with it.
class ElevatorChoiceFloorDialogTest : public TalkUiTest {
 protected:
  void SetUp() override {
    TalkUiTest::SetUp();
    mUser = eng::GameObject::Create("LiftUser");
  }
  // Floors count from 0 here while toggles count from 1, so current = 1 means toggle 2. The check
  // is an EXPECT because ASSERT cannot return from a function with a result; callers test for null
  // themselves.
  ElevatorChoiceFloorDialog* Open(int current, int count) {
    auto* dialog = dynamic_cast<ElevatorChoiceFloorDialog*>(
        Manager().PopDialog(DialogConfig::PREFAB_ELECATOR_CHOICE_FLOOR, current, count));
    EXPECT_NE(dialog, nullptr) << mLog->Dump();
    if (dialog != nullptr) {
      dialog->SetClickOkCallback(mUser, [this](eng::GameObject* user, int floor) {
        calls.push_back(floor);
        users.push_back(user);
      });
    }
    return dialog;
  }

  eng::GameObject* mUser = nullptr;
  std::vector<int> calls;
  std::vector<eng::GameObject*> users;
};

TEST_F(ElevatorChoiceFloorDialogTest, FourFloorsOnTheSecondShowFourTogglesWithTheSecondOn) {
  ElevatorChoiceFloorDialog* dialog = Open(1, 4);
  ASSERT_NE(dialog, nullptr);
  // The loop runs over every toggle, not just the four floors, so that the spare ones are seen to
  // be hidden.
  for (int k = 1; k <= ElevatorChoiceFloorDialog::MAX_FLOOR_TOGGLE_NUM; ++k) {
    eng::Toggle* toggle = dialog->FindToggle(k);
    ASSERT_NE(toggle, nullptr) << k;
    EXPECT_EQ(toggle->gameObject().activeSelf(), k <= 4) << k;
    EXPECT_EQ(toggle->isOn(), k == 2) << k;
  }
  EXPECT_EQ(dialog->nowFloorTF->text(), "You are on floor 2");

  ASSERT_TRUE(dialog->FindToggle(4)->SimulateClick());
  EXPECT_FALSE(dialog->FindToggle(2)->isOn());
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  // Toggle 4 stands for floor index 3, and that index is what the callback gets.
  EXPECT_EQ(calls, std::vector<int>{3});
  EXPECT_EQ(users, std::vector<eng::GameObject*>{mUser});
  EXPECT_FALSE(IsShown(dialog));
}

TEST_F(ElevatorChoiceFloorDialogTest, OkOnTheCurrentFloorOrWithNothingOnOnlyCloses) {
  ElevatorChoiceFloorDialog* dialog = Open(2, 3);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  EXPECT_FALSE(IsShown(dialog));

  // The second showing starts on floor 0 and then has its selection taken away, so OK finds no
  // toggle on.
  dialog = Open(0, 3);
  dialog->toggleGroup->SetAllTogglesOff(false);
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  EXPECT_FALSE(IsShown(dialog));
  EXPECT_TRUE(calls.empty()) << "no toggle on takes the current floor";
}

TEST_F(ElevatorChoiceFloorDialogTest, EachShowingStartsAgainFromItsOwnFloors) {
  ElevatorChoiceFloorDialog* dialog = Open(4, 6);
  ASSERT_NE(dialog, nullptr);
  // Leaves the first showing with six toggles and a changed selection, so anything carried over
  // would show up in the second.
  dialog->FindToggle(1)->SimulateClick();
  Manager().CloseDialog(dialog);
  dialog = Open(0, 3);
  for (int k = 1; k <= ElevatorChoiceFloorDialog::MAX_FLOOR_TOGGLE_NUM; ++k) {
    EXPECT_EQ(dialog->FindToggle(k)->gameObject().activeSelf(), k <= 3) << k;
    EXPECT_EQ(dialog->FindToggle(k)->isOn(), k == 1) << k;
  }
  // Toggle 1 is on because floor 0 is the current one now, so OK has no other floor to report.
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace ui_test
