#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Sprite;

// A grid of tiles drawn from a palette of sprites. Cell (x, y) covers
// [x, x + 1) x [y, y + 1) cell sizes from the object's position (scale and
// turn of the object apply); each sprite is stretched over its cell. Edits
// (SetTile, EraseTile, ClearAllTiles) change the cells at once but what is
// drawn only when RebuildMesh runs, so a batch of edits costs one rebuild.
// A palette entry without an image draws as a flat square of its colour.
//
// Template fields: "cellSize" [w, h], "tiles" (sprite paths, the palette;
// one without an image is a white square), "size" [columns, rows] with "fill" (a palette index every cell of the
// grid starts with), "cells" [x, y, index, ...], "color" (tint of all).
// A template's cells are built at once.
class Tilemap final : public Renderer {
 public:
  struct Cell {
    int x = 0;
    int y = 0;
    int tile = 0;
  };

  Vector2 cellSize() const { return mCellSize; }
  void SetCellSize(Vector2 size) { mCellSize = size; }
  const Color& color() const { return mColor; }
  void SetColor(Color color) { mColor = color; }

  // Palette: index i draws sprite i (or a square of colour i without one).
  int AddTileKind(std::shared_ptr<Sprite> sprite, Color color = Color::white());
  int tileKindCount() const { return static_cast<int>(mKinds.size()); }

  // An index outside the palette is refused (logged once) and changes nothing.
  void SetTile(int x, int y, int tile);
  // True when the cell held a tile.
  bool EraseTile(int x, int y);
  void ClearAllTiles();
  bool HasTile(int x, int y) const;
  // The palette index at the cell; -1 when empty.
  int GetTile(int x, int y) const;
  int tileCount() const { return static_cast<int>(mCells.size()); }

  // Makes what is drawn match the cells.
  void RebuildMesh();
  // Cells edited since the last rebuild.
  bool isMeshDirty() const { return mDirty; }
  // What the last rebuild drew, in row then column order.
  const std::vector<Cell>& builtCells() const { return mBuilt; }

  // The cell holding a world point (the object's scale and turn ignored).
  std::pair<int, int> WorldToCell(Vector2 world) const;
  // The world centre of a cell (the object's scale and turn ignored).
  Vector2 CellCenterWorld(int x, int y) const;

  // Around the built cells.
  Rect bounds() const override;

 protected:
  void ReadContentFields(const PrefabFields& fields) override;
  void Draw(RenderDevice& device, const Camera& camera) override;

 private:
  struct Kind {
    std::shared_ptr<Sprite> sprite;
    Color color;
  };
  static int64_t Key(int x, int y) { return (static_cast<int64_t>(y) << 32) | static_cast<uint32_t>(x); }

  Vector2 mCellSize{1.0f, 1.0f};
  Color mColor = Color::white();
  std::vector<Kind> mKinds;
  std::map<int64_t, Cell> mCells;  // ordered by row, then column
  std::vector<Cell> mBuilt;
  bool mDirty = false;
  bool mWarnedBadTile = false;
};

}  // namespace eng
