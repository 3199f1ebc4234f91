// Every shipped room template loads, and the parts it carries start and make
// their records under the room.
#include "game/data/records/BlackCoverVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/LightSwitchVo.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SceneBlackCover.h"
#include "game/scenes/objects/SceneChestBox.h"
#include "game/scenes/objects/SceneLightSwith.h"
#include "tests/game/scenes/objects/SceneObjectTest.h"

#include <filesystem>

namespace {

TEST_F(SceneObjectTest, EveryRoomTemplateLoadsAndItsPartsFindTheirRecords) {
  // The source is static, so it is cleared again at the end of the test.
  SceneLightSwith::SetLightWorkingPercentSource([] { return 100; });
  const auto rooms = std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources" / "Prefab" / "Room";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(rooms)) {
    if (entry.path().extension() != ".prefab") continue;
    // For Room/Lift/Room_Lift_1_A.prefab the style is "Lift" and the name "Room_Lift_1_A", which
    // gives the resource path "Prefab/Room/Lift/Room_Lift_1_A".
    const std::string style = entry.path().parent_path().filename().string();
    const std::string name = entry.path().stem().string();
    ++count;
    // The rooms all take the UID "room", so a record left by the previous one could satisfy a
    // lookup for a part with the same ID.
    Building().allPassiveCreateStuffList.clear();
    eng::GameObject* room = Spawn("Prefab/Room/" + style + "/" + name);
    ASSERT_NE(room, nullptr) << name;
    auto* stuff = room->GetComponent<SceneActiveCreateStuffBasic>();
    ASSERT_NE(stuff, nullptr) << name << " is recorded and rebuilt";
    EXPECT_EQ(stuff->prefabID, name);
    auto vo = std::make_shared<BuildingStuffVoBasic>();
    vo->UID = "room";
    // The room needs its UID before the frame below, in which the parts start and build their own
    // UIDs from it.
    stuff->ReCreateByVo(vo);
    // The parts are gathered before the frame and read after it, so they must survive their start.
    // The emptied record list ensures that none is already marked as removed or hidden.
    const auto chests = room->GetComponentsInChildren<SceneChestBox>(true);
    const auto covers = room->GetComponentsInChildren<SceneBlackCover>(true);
    const auto switches = room->GetComponentsInChildren<SceneLightSwith>(true);
    Frame();
    for (const SceneChestBox* chest : chests) {
      EXPECT_NE(Building().GetStuffVoByUID<ChestVo>("room_" + chest->ID), nullptr) << name << " " << chest->ID;
    }
    for (const SceneBlackCover* cover : covers) {
      EXPECT_NE(Building().GetStuffVoByUID<BlackCoverVo>("room_" + cover->ID), nullptr) << name;
    }
    for (const SceneLightSwith* light : switches) {
      EXPECT_NE(Building().GetStuffVoByUID<LightSwitchVo>("room_" + light->ID), nullptr) << name;
    }
    eng::DestroyImmediate(room);
  }
  // Without a lower bound the test would pass on a folder that holds no templates, as the loop
  // would check nothing.
  EXPECT_GE(count, 5);
  EXPECT_FALSE(Logged("no object")) << "every object path a part names is in its room";
  SceneLightSwith::SetLightWorkingPercentSource({});
}

}  // namespace
