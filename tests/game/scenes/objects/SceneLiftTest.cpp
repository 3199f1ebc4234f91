/*
 * Covers the ride between linked lift rooms. The fixture spawns rooms at their floor heights and
 * links them through one shared array indexed by floor. A tap then either moves the user directly,
 * when the building has two floors, or asks a dialog whose callback carries the chosen floor. The
 * arrival is announced as a door opening at the end of the frame, so tests must step a frame
 * before they look at the recorded openings.
 */
#include "game/scenes/objects/SceneLift.h"

#include "game/scenes/objects/IElevatorChoiceFloorDialog.h"
#include "game/framework/QFDialogBasic.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"
#include "tests/support/LogCapture.h"

#include <memory>

namespace {

// Stands in for the floor-choice dialog: keeps the callback it is handed.
class FakeFloorDialog : public QFDialogBasic, public IElevatorChoiceFloorDialog {
 public:
  void SetClickOkCallback(eng::GameObject* who, Callback callback) override {
    user = who;
    ok = std::move(callback);
  }
  // Both stay empty until a lift hands over its callback, which lets a test tell whether that
  // happened.
  eng::GameObject* user = nullptr;
  Callback ok;
};

class SceneLiftTest : public SceneObjectTest {
 protected:
  // Lift rooms on the given floors of a building with floorCount floors.
  std::vector<SceneLift*> Building(int floorCount, std::initializer_list<int> floors) {
    // Sized by the number of floors, not of lifts: a floor missing from the list leaves its slot
    // unfilled. This overload also hides the base fixture's Building() inside this class.
    auto all = std::make_shared<ISceneLiftLink::LiftArray>(static_cast<std::size_t>(floorCount));
    std::vector<SceneLift*> lifts;
    for (int floor : floors) {
      eng::GameObject* room = Spawn("Prefab/Room/Lift/Room_Lift_1_A", {14.0f, floor * 4.73f, 0});
      auto* lift = room->transform().Find("Stair")->gameObject().GetComponent<SceneLift>();
      (*all)[static_cast<std::size_t>(floor)] = lift;
      // Linking happens while the array is still being filled. The lower lifts see the later ones
      // because all of them share the same array.
      lift->LinkLift(floor, all);
      lifts.push_back(lift);
    }
    return lifts;
  }
  void SetUp() override {
    SceneObjectTest::SetUp();
    player = eng::GameObject::Create("Player");
  }

  eng::GameObject* player = nullptr;
};

TEST_F(SceneLiftTest, WithTwoFloorsTheLiftTakesTheUserToTheOtherAndAnnouncesItAtTheEndOfTheFrame) {
  auto lifts = Building(2, {0, 1});
  player->transform().SetPosition({14.2f, 0.2f, 0});
  zs::test::LogCapture log;
  lifts[0]->Interactive(player);
  // The message counts floors from 1, while the array and the callback count from 0: index 1 is
  // logged as floor 2.
  EXPECT_TRUE(log.Contains(eng::LogType::Info, "[LIFT] arrives on floor 2")) << log.Dump();
  EXPECT_EQ(player->transform().position(), lifts[1]->transform().position());
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(Openings().empty()) << "not before the end of the frame";
  Frame();
  ASSERT_EQ(Openings().size(), 1u);
  EXPECT_EQ(Openings()[0], lifts[1]->transform().position());

  lifts[1]->Interactive(player);
  EXPECT_EQ(player->transform().position(), lifts[0]->transform().position());
  EXPECT_TRUE(log.Contains(eng::LogType::Info, "[LIFT] arrives on floor 1")) << log.Dump();
}

TEST_F(SceneLiftTest, OtherFloorCountsAskTheFloorChoiceDialog) {
  // One floor leaves nowhere to ride and three leave a choice; neither has the single obvious
  // target that two floors give.
  for (int floors : {1, 3}) {
    dialogs.clear();
    auto lifts = floors == 1 ? Building(1, {0}) : Building(3, {0, 1, 2});
    lifts[0]->Interactive(player);
    ASSERT_EQ(dialogs.size(), 1u) << floors;
    EXPECT_EQ(dialogs[0].name, "ElevatorChoiceFloorDialog");
    // The arguments are the index of the current floor, then the number of floors.
    EXPECT_EQ(std::any_cast<int>(dialogs[0].args.at(0)), 0);
    EXPECT_EQ(std::any_cast<int>(dialogs[0].args.at(1)), floors);
  }
}

TEST_F(SceneLiftTest, TheDialogsChoiceMovesTheUserAndTheCurrentFloorDoesNothing) {
  auto lifts = Building(3, {0, 1, 2});
  eng::GameObject* dialogObject = eng::GameObject::Create("Dialog");
  auto* dialog = dialogObject->AddComponent<FakeFloorDialog>();
  // Replaces the base recorder, which returns null. Returning a real dialog gives the lift
  // something to hand its callback to; the dialogs list stays empty in this test.
  SceneDialogs::SetRecorder([dialog](const std::string&, const std::vector<std::any>&) -> QFDialogBasic* {
    return dialog;
  });
  lifts[1]->Interactive(player);
  ASSERT_TRUE(dialog->ok);
  EXPECT_EQ(dialog->user, player);
  zs::test::LogCapture log;
  // Index 1 is the floor of the tapped lift, so neither a ride nor an announcement may follow,
  // even after a frame.
  dialog->ok(player, 1);
  Frame();
  EXPECT_TRUE(Openings().empty());
  EXPECT_FALSE(log.Contains(eng::LogType::Info, "[LIFT]")) << "no ride to the floor it is on";
  dialog->ok(player, 2);
  EXPECT_TRUE(log.Contains(eng::LogType::Info, "[LIFT] arrives on floor 3")) << log.Dump();
  EXPECT_EQ(player->transform().position(), lifts[2]->transform().position());
  Frame();
  EXPECT_EQ(Openings().size(), 1u);
}

TEST_F(SceneLiftTest, AFloorWithoutALiftIsNotAPlaceToGo) {
  auto lifts = Building(2, {0});  // floor 1 has no lift
  player->transform().SetPosition({1.0f, 0.2f, 0});
  lifts[0]->Interactive(player);
  EXPECT_EQ(player->transform().position(), (eng::Vector3{1.0f, 0.2f, 0}));
  Frame();
  EXPECT_TRUE(Openings().empty());
  // The array has two slots, so 5 lies past its end and -1 before its start; both are refused with
  // false instead of being used as an index.
  EXPECT_FALSE(lifts[0]->MoveToPortal(player, 5));
  EXPECT_FALSE(lifts[0]->MoveToPortal(player, -1));
}

}  // namespace
