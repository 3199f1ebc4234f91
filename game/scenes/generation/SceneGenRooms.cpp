/*
 * Fills the building's floors with rooms. Planned rooms go in first and block their tiles; each
 * floor is then scanned for free runs, which are cut by a random partition and filled with random
 * styles. The blocked tiles are the only link between the two passes.
 */
#include "game/scenes/generation/SceneGenRooms.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaBuildingTemplate.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"

#include <string>

void SceneGenRooms::Generate() {
  if (mBuildingTemplate) {
    for (const MetaBuildingTemplateRoomInfo& room : mBuildingTemplate->allTileInfoList) {
      CreateRoomAt(room.tileX, room.tileY, room.styleID, room.size);
    }
  }
  for (int32_t floor = 0; floor < mDTO->tileYNum; ++floor) DoFillEachFloorEmptySpace(floor);
}

void SceneGenRooms::CreateRoomAt(int32_t x, int32_t y, std::string_view style, int32_t size) {
  // When the draw yields no room, the tiles are still marked, so the fill pass leaves that gap
  // alone.
  SetRoomAtTile(MetaSceneGenerate::instance().GetNewRandomRoom(style, size), x, y, size);
}

void SceneGenRooms::DoFillEachFloorEmptySpace(int32_t floor) {
  // The search goes on from where the last run ended, so a run that cannot be
  // cut (more than 9 tiles) is left empty and never searched again.
  int32_t from = 0;
  while (true) {
    // Despite the name, this returns the first free tile. With 12 tiles and 4 and 5 taken, the
    // runs are 0 to 3 and 6 to 11.
    int32_t x = FindFirstNotEmptyIndex(floor, from);
    if (x < 0) return;
    const int32_t length = FindEmptySpaceSize(floor, x);
    const RoomRandomTemplate::Partition partition = GetRoomGenTemplateByEmptySize(length);
    if (partition.empty()) {
      eng::Log::Error("Floor " + std::to_string(floor) + " keeps an empty run of " + std::to_string(length) +
                      " tiles from tile " + std::to_string(x));
      from = x + length;
      continue;
    }
    for (const int32_t width : partition) {
      const std::string* style = mDTO->metaBuildingInfo ? mDTO->metaBuildingInfo->GetRandomStyleKey() : nullptr;
      if (style) {
        CreateRoomAt(x, floor, *style, width);
      } else {
        // Without a style, the width is still blocked and the next room keeps its place.
        SetRoomAtTile(nullptr, x, floor, width);
      }
      // For a run of 4 from tile 0 cut as {2, 1, 1}, rooms start at 0, 2 and 3, and x ends at 4,
      // just past the run.
      x += width;
    }
    from = x;
  }
}

int32_t SceneGenRooms::FindFirstNotEmptyIndex(int32_t floor, int32_t from) const {
  for (int32_t x = from; x < mDTO->tileXNum; ++x) {
    if (!IsTileBlock(x, floor)) return x;
  }
  return -1;
}

int32_t SceneGenRooms::FindEmptySpaceSize(int32_t floor, int32_t x) const {
  int32_t length = 0;
  while (x + length < mDTO->tileXNum && !IsTileBlock(x + length, floor)) ++length;
  return length;
}
