/*
 * Keeps an editable map of cells and draws from a flat copy of it. Edits touch the map and raise
 * the dirty flag; RebuildMesh copies the map into the built list, which is what drawing and bounds
 * read. A cell stores only a palette index, so a palette entry must be added before a tile can use
 * it. Loading from a template follows that order and ends with a rebuild.
 */
#include "engine/render/Tilemap.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Entries are only ever appended, so an index handed out here stays valid for cells already set or
// built.
int Tilemap::AddTileKind(std::shared_ptr<Sprite> sprite, Color color) {
  mKinds.push_back({std::move(sprite), color});
  return static_cast<int>(mKinds.size()) - 1;
}

void Tilemap::SetTile(int x, int y, int tile) {
  // Draw indexes the palette without a check of its own, so this test is what keeps each stored
  // index in range.
  if (tile < 0 || tile >= tileKindCount()) {
    if (!mWarnedBadTile) {
      mWarnedBadTile = true;
      Log::Warning("Tilemap on " + gameObject().name() + ": no tile kind " + std::to_string(tile));
    }
    return;
  }
  // Creates the cell or overwrites the tile already there. The mesh turns dirty even when the same
  // tile is set again.
  Cell& cell = mCells[Key(x, y)];
  cell = {x, y, tile};
  mDirty = true;
}

bool Tilemap::EraseTile(int x, int y) {
  if (mCells.erase(Key(x, y)) == 0) return false;
  mDirty = true;
  return true;
}

void Tilemap::ClearAllTiles() {
  if (mCells.empty()) return;
  mCells.clear();
  mDirty = true;
}

bool Tilemap::HasTile(int x, int y) const { return mCells.count(Key(x, y)) != 0; }

int Tilemap::GetTile(int x, int y) const {
  const auto it = mCells.find(Key(x, y));
  return it == mCells.end() ? -1 : it->second.tile;
}

void Tilemap::RebuildMesh() {
  mBuilt.clear();
  mBuilt.reserve(mCells.size());
  for (const auto& [key, cell] : mCells) mBuilt.push_back(cell);
  mDirty = false;
}

std::pair<int, int> Tilemap::WorldToCell(Vector2 world) const {
  // floor rather than a plain cast, which rounds toward zero: with the origin at 0 and a cell size
  // of 1, x = -0.25 belongs to cell -1, not 0.
  const Vector3 origin = transform().position();
  return {static_cast<int>(std::floor((world.x - origin.x) / mCellSize.x)),
          static_cast<int>(std::floor((world.y - origin.y) / mCellSize.y))};
}

Vector2 Tilemap::CellCenterWorld(int x, int y) const {
  const Vector3 origin = transform().position();
  return {origin.x + (static_cast<float>(x) + 0.5f) * mCellSize.x,
          origin.y + (static_cast<float>(y) + 0.5f) * mCellSize.y};
}

Rect Tilemap::bounds() const {
  const Pose pose = WorldPose(transform());
  // With nothing built, the result is a zero-sized rect at the object's position.
  if (mBuilt.empty()) return {pose.position.x, pose.position.y, 0.0f, 0.0f};
  int x0 = mBuilt.front().x, x1 = x0, y0 = mBuilt.front().y, y1 = y0;
  for (const Cell& cell : mBuilt) {
    x0 = std::min(x0, cell.x);
    x1 = std::max(x1, cell.x);
    y0 = std::min(y0, cell.y);
    y1 = std::max(y1, cell.y);
  }
  // The + 1 counts the last cell's own extent: columns -1 to 2 are 2 - (-1) + 1 = 4 cells wide.
  const Rect local{static_cast<float>(x0) * mCellSize.x, static_cast<float>(y0) * mCellSize.y,
                   static_cast<float>(x1 - x0 + 1) * mCellSize.x, static_cast<float>(y1 - y0 + 1) * mCellSize.y};
  return WorldBounds(pose, local);
}

void Tilemap::Draw(RenderDevice& device, const Camera& camera) {
  if (mBuilt.empty() || mColor.a <= 0.0f) return;
  const Pose pose = WorldPose(transform());
  const Rect view = camera.viewRect();
  // A hair of overlap hides the seams between neighbouring cells.
  const float seam = 0.5f / camera.pixelsPerUnit();
  // Goes through the built list, so edits since the last rebuild do not show yet.
  for (const Cell& cell : mBuilt) {
    const Kind& kind = mKinds[static_cast<size_t>(cell.tile)];
    const Rect local{static_cast<float>(cell.x) * mCellSize.x - seam, static_cast<float>(cell.y) * mCellSize.y - seam,
                     mCellSize.x + seam * 2.0f, mCellSize.y + seam * 2.0f};
    const Rect box = WorldBounds(pose, local);
    // Skips a cell only when its box lies wholly outside the view; boxes that just touch the edge
    // are still drawn.
    if (box.xMax() < view.xMin() || box.xMin() > view.xMax() || box.yMax() < view.yMin() || box.yMin() > view.yMax()) {
      continue;
    }
    // Channels multiply, so a tile alpha of 0.5 under a map alpha of 0.5 gives 0.25.
    const Color tint{kind.color.r * mColor.r, kind.color.g * mColor.g, kind.color.b * mColor.b,
                     kind.color.a * mColor.a};
    if (kind.sprite && !kind.sprite->isPlaceholder()) {
      DrawQuad(device, camera, pose, kind.sprite->texture(), kind.sprite->rect(), local, tint);
      continue;
    }
    // Without a usable image the cell becomes a filled polygon, its four corners taken from local
    // to world to screen space.
    Vector2 world[4];
    WorldCorners(pose, local, world);
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) {
      const Vector3 s = camera.WorldToScreenPoint({world[i].x, world[i].y, 0.0f});
      screen[i] = {s.x, s.y};
    }
    device.FillPolygon(screen, tint);
  }
}

void Tilemap::ReadContentFields(const PrefabFields& fields) {
  if (fields.Has("cellSize")) {
    const std::vector<float> size = fields.GetFloats("cellSize");
    // A short list or a size that is not positive leaves the current cell size alone, which also
    // keeps zero out of the divisions in WorldToCell.
    if (size.size() >= 2 && size[0] > 0.0f && size[1] > 0.0f) mCellSize = {size[0], size[1]};
  }
  mColor = fields.GetColor("color", mColor);
  for (const std::string& path : fields.GetStrings("tiles")) {
    std::shared_ptr<Sprite> sprite;
    if (!path.empty() && Resources::Exists(path)) {
      sprite = Resources::Load<Sprite>(path);
    } else if (!path.empty()) {
      Log::Warning(fields.context() + ": no image for tile \"" + path + "\", drawn as a square");
    }
    // Added even when the sprite is null, so later paths keep the index that matches their place
    // in the list.
    AddTileKind(std::move(sprite));
  }
  if (fields.Has("size")) {
    const std::vector<int> size = fields.GetInts("size");
    const int fill = fields.GetInt("fill", 0);
    if (size.size() >= 2) {
      for (int y = 0; y < size[1]; ++y) {
        for (int x = 0; x < size[0]; ++x) SetTile(x, y, fill);
      }
    }
  }
  // Read after the fill, so single cells override it, and after the palette, because SetTile
  // refuses unknown indices. Values are taken in threes and a leftover is ignored: with 7 numbers,
  // i takes 0 and 3, and the last number is dropped.
  const std::vector<int> cells = fields.GetInts("cells");
  for (size_t i = 0; i + 2 < cells.size(); i += 3) SetTile(cells[i], cells[i + 1], cells[i + 2]);
  RebuildMesh();
}

}  // namespace eng
