/*
 * Keeps the tile grid that the generation steps share through mDTO: which tiles are covered and
 * which room starts where. SetRoomAtTile places a room and updates both records, and later steps
 * query them.
 */
#include "game/scenes/generation/SceneGenBasic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include <string>

bool SceneGenBasic::IsInside(int32_t x, int32_t y) const {
  return mDTO && x >= 0 && y >= 0 && x < mDTO->tileXNum && y < mDTO->tileYNum;
}

void SceneGenBasic::MarkTileBlock(int32_t x, int32_t y) {
  if (!IsInside(x, y)) {
    eng::Log::Error("Tile outside the building: " + std::to_string(x) + ", " + std::to_string(y));
    return;
  }
  // Rows lie one after another: with tileXNum 6, tile (2, 1) is index 2 + 1 * 6 = 8.
  mDTO->tileBlockArray[x + y * mDTO->tileXNum] = true;
}

bool SceneGenBasic::IsTileBlock(int32_t x, int32_t y) const {
  return IsInside(x, y) && mDTO->tileBlockArray[x + y * mDTO->tileXNum];
}

void SceneGenBasic::MarkTileHasRoom(int32_t x, int32_t y, eng::GameObject* room) {
  if (!IsInside(x, y)) return;
  mDTO->tileRoomReferenceArray[x + y * mDTO->tileXNum] = room;
}

eng::GameObject* SceneGenBasic::TryToGetRoomByTile(int32_t x, int32_t y) const {
  if (!IsInside(x, y)) return nullptr;
  return mDTO->tileRoomReferenceArray[x + y * mDTO->tileXNum].get();
}

void SceneGenBasic::SetRoomAtTile(eng::GameObject* room, int32_t x, int32_t y, int32_t size) {
  if (room) {
    room->transform().SetParent(mDTO->roomRootTrans.get(), false);
    // Tile (2, 1) lands at (14, 4.73). This comes before FirstTimeCreate, so the room is in place
    // when it is recorded.
    room->transform().SetLocalPosition({static_cast<float>(x) * TILE_WIDTH, static_cast<float>(y) * FLOOR_HEIGHT, 0.0f});
    if (auto* stuff = room->GetComponent<SceneActiveCreateStuffBasic>()) {
      stuff->FirstTimeCreate();
    } else {
      eng::Log::Error("Room " + room->name() + " has no SceneActiveCreateStuffBasic");
    }
  }
  for (int32_t i = 0; i < size; ++i) MarkTileBlock(x + i, y);
  // Only the first tile refers to the room: size 3 at x = 2 blocks tiles 2, 3 and 4, but just tile
  // 2 returns it. SceneGenDoors relies on this.
  MarkTileHasRoom(x, y, room);
}
