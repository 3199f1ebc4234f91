#pragma once

#include "game/scenes/generation/SceneGenDTO.h"

#include <cstdint>
#include <memory>

namespace eng {
class GameObject;
}

// Base of the generation steps, with the tile book-keeping they share.
// Tiles outside the building are refused (logged) by every operation.
class SceneGenBasic {
 public:
  static constexpr float TILE_WIDTH = 7.0f;
  static constexpr float FLOOR_HEIGHT = 4.73f;

  virtual ~SceneGenBasic() = default;
  void SetDTO(std::shared_ptr<SceneGenDTO> dto) { mDTO = std::move(dto); }

  virtual void Initialize() {}
  virtual void Generate() {}

  void MarkTileBlock(int32_t x, int32_t y);
  bool IsTileBlock(int32_t x, int32_t y) const;
  void MarkTileHasRoom(int32_t x, int32_t y, eng::GameObject* room);
  eng::GameObject* TryToGetRoomByTile(int32_t x, int32_t y) const;
  // Parents room under "BuildingStart" at the tile, records it (FirstTimeCreate)
  // and marks its tiles. A null room (a failed draw) still marks the tiles,
  // which are left empty.
  void SetRoomAtTile(eng::GameObject* room, int32_t x, int32_t y, int32_t size);

 protected:
  bool IsInside(int32_t x, int32_t y) const;

  std::shared_ptr<SceneGenDTO> mDTO;
};
