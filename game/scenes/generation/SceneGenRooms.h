#pragma once

#include "game/scenes/generation/RoomRandomTemplate.h"
#include "game/scenes/generation/SceneGenBasic.h"

#include <cstdint>
#include <string_view>

class MetaBuildingTemplate;

// The rooms: a plan's own rooms first (when mBuildingTemplate is set), then
// every floor's empty runs cut into rooms of 1 to 3 tiles of drawn styles.
class SceneGenRooms : public SceneGenBasic {
 public:
  void Generate() override;

  static RoomRandomTemplate::Partition GetRoomGenTemplateByEmptySize(int32_t emptySize) {
    return RoomRandomTemplate::GetRoomGenTemplateByEmptySize(emptySize);
  }

  void CreateRoomAt(int32_t x, int32_t y, std::string_view style, int32_t size);
  void DoFillEachFloorEmptySpace(int32_t floor);

  const MetaBuildingTemplate* mBuildingTemplate = nullptr;

 private:
  // The first tile from x on that no room covers; -1 when none.
  int32_t FindFirstNotEmptyIndex(int32_t floor, int32_t from) const;
  int32_t FindEmptySpaceSize(int32_t floor, int32_t x) const;
};
