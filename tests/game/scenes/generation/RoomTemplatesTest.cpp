// Every room piece of the shipped tables that the generator may draw has a
// template with the structure the generator relies on and drawn pictures.
#include "engine/physics/Collider2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "tests/game/scenes/generation/SceneGenTest.h"

#include <string>

namespace {

using RoomTemplatesTest = SceneGenTest;

// Follows each table row the way a room is made: prefab ID to path, path to prefab, prefab to
// object. A null at one of these steps ends the test, because the next step needs the result.
TEST_F(RoomTemplatesTest, EveryRoomPieceHasATemplateTheGeneratorCanUse) {
  int checked = 0;
  for (const MetaSubRoomInfo& room : MetaSceneGenerate::instance().roomList) {
    // The safe-house rooms carry the safe house's own parts.
    if (room.roomStyle.rfind("Safe", 0) == 0) continue;
    SCOPED_TRACE(room.prefabID);
    const std::string* path = MetaPrefabPath::instance().GetPath(room.prefabID);
    ASSERT_NE(path, nullptr);
    auto prefab = eng::Resources::Load<eng::Prefab>(*path);
    ASSERT_NE(prefab, nullptr) << mLog->Dump();
    eng::GameObject* object = eng::Instantiate(*prefab);
    auto* stuff = object->GetComponent<SceneActiveCreateStuffBasic>();
    ASSERT_NE(stuff, nullptr);
    // The ID stored in the template must match the table's, since records keep this ID and a
    // rebuild finds the template through it.
    EXPECT_EQ(stuff->prefabID, room.prefabID);
    const eng::Transform* back = object->transform().Find("RoomBase/Back");
    ASSERT_NE(back, nullptr);
    // A lift needs its stair parts and has no drop area to check.
    if (room.roomStyle == "Lift") {
      EXPECT_TRUE(object->CompareTag("Stair"));
      EXPECT_NE(object->transform().Find("Stair"), nullptr);
    } else {
      const eng::Transform* area = object->transform().Find("RoomBase/ZombieDropArea");
      ASSERT_NE(area, nullptr);
      const auto* collider = area->gameObject().GetComponent<eng::Collider2D>();
      ASSERT_NE(collider, nullptr);
      EXPECT_GT(collider->bounds().min().x, 0.0f);
      // The drop area must lie strictly inside the room. A room of size 2 is 14 units wide, so the
      // area has to end before x = 14.
      EXPECT_LT(collider->bounds().max().x, 7.0f * static_cast<float>(room.roomSize));
    }
    eng::DestroyImmediate(object);
    ++checked;
  }
  // Guards against passing with an empty or mostly skipped table.
  EXPECT_GT(checked, 130);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}

}  // namespace
