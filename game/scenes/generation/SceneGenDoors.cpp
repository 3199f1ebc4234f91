/*
 * Puts doors at the left edges of rooms and closes the building's two sides. It reads the room
 * references left by SetRoomAtTile, so the rooms must be generated first.
 */
#include "game/scenes/generation/SceneGenDoors.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/framework/QFResource.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

void SceneGenDoors::Generate() {
  // Starts at 1 because the building's own left edge is handled below.
  for (int32_t x = 1; x < mDTO->tileXNum; ++x) {
    for (int32_t y = 0; y < mDTO->tileYNum; ++y) {
      // A wide room is referenced at its first tile only, so it gets no door in its middle.
      if (TryToGetRoomByTile(x, y)) DoCretaePrefabAtTilePos(x, y, true, DOOR_PREFAB);
    }
  }
  if (mDTO->tileXNum <= 0) return;
  DoCretaePrefabAtTilePos(0, 0, true, DOOR_PREFAB);
  DoCretaePrefabAtTilePos(mDTO->tileXNum - 1, 0, false, DOOR_PREFAB);
  for (int32_t y = 1; y < mDTO->tileYNum; ++y) {
    DoCretaePrefabAtTilePos(0, y, true, WALL_PREFAB);
    DoCretaePrefabAtTilePos(mDTO->tileXNum - 1, y, false, WALL_PREFAB);
  }
}

eng::GameObject* SceneGenDoors::DoCretaePrefabAtTilePos(int32_t x, int32_t y, bool isLeft, std::string_view prefabID) {
  const std::string* path = MetaPrefabPath::instance().GetPath(prefabID);
  std::shared_ptr<eng::Prefab> prefab = path ? QFResource::Current().GetRes<eng::Prefab>(*path) : nullptr;
  if (!prefab) return nullptr;
  eng::GameObject* object = eng::Instantiate(*prefab, mDTO->roomRootTrans.get());
  // The right edge of tile x is the left edge of x + 1: for x = 5 that is 6 * 7 + 0.234 = 42.234.
  object->transform().SetLocalPosition({static_cast<float>(x + (isLeft ? 0 : 1)) * TILE_WIDTH + EDGE_OFFSET,
                                        static_cast<float>(y) * FLOOR_HEIGHT, 0.0f});
  if (auto* stuff = object->GetComponent<SceneActiveCreateStuffBasic>()) stuff->FirstTimeCreate();
  return object;
}
