/*
 * Fills a small grid with two kinds of tile and checks it both as data and as drawn pixels.
 * Setting and erasing tiles changes the data at once, while the picture follows the mesh, which
 * stays as it was until RebuildMesh is called. The tests also cover refused tile kinds, the
 * conversion between world points and cells, and a grid that is filled from a template.
 */
#include "engine/render/RenderComponents.h"
#include "engine/render/Tilemap.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

using namespace eng;

namespace {

// The camera shows 2 x 1 units: cell (x, y) of a 0.5-unit grid at (-1, -0.5)
// covers pixels [50x, 50x + 50) x [100 - 50(y + 1), 100 - 50y).
class TilemapTest : public HeadlessRenderTest {
 protected:
  static constexpr Color RED = Color::FromBytes(200, 40, 40);
  static constexpr Color BLUE = Color::FromBytes(40, 40, 200);

  Tilemap* MakeGrid() {
    auto* object = GameObject::Create("Grid");
    object->transform().SetPosition({-1.0f, -0.5f, 0.0f});
    auto* map = object->AddComponent<Tilemap>();
    map->SetCellSize({0.5f, 0.5f});
    map->AddTileKind(SolidSprite(RED));
    map->AddTileKind(nullptr, BLUE);  // no picture: a flat square
    // Kinds are numbered in the order they were added, so 0 is red and 1 is blue, and (x + y) % 2
    // lays them out as a checkerboard.
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) map->SetTile(x, y, (x + y) % 2);
    }
    map->RebuildMesh();
    return map;
  }
  // Reads the middle of a cell. Rows count upwards but pixels downwards: cell (0, 0) is read at
  // (25, 75) and cell (3, 1) at (175, 25).
  Color CellPixel(int x, int y) { return Pixel(50 * x + 25, 100 - 50 * y - 25); }
};

}  // namespace

TEST_F(TilemapTest, DrawsEveryBuiltCellFromItsPalette) {
  MakeCamera();
  MakeGrid();
  Frame();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(Near(CellPixel(x, y), (x + y) % 2 ? BLUE : RED)) << x << "," << y;
  }
}

TEST_F(TilemapTest, ErasedTilesStayDrawnUntilTheMeshIsRebuilt) {
  MakeCamera();
  Tilemap* map = MakeGrid();
  EXPECT_TRUE(map->EraseTile(1, 0));
  EXPECT_FALSE(map->EraseTile(1, 0)) << "already empty";
  // A cell far outside the grid counts as empty, so erasing it is no error.
  EXPECT_FALSE(map->EraseTile(9, 9));
  EXPECT_TRUE(map->EraseTile(2, 1));
  EXPECT_TRUE(map->isMeshDirty());
  EXPECT_EQ(map->tileCount(), 6);
  Frame();
  EXPECT_TRUE(Near(CellPixel(1, 0), BLUE)) << "not rebuilt yet";
  map->RebuildMesh();
  EXPECT_FALSE(map->isMeshDirty());
  Frame();
  EXPECT_TRUE(Near(CellPixel(1, 0), BACKGROUND));
  EXPECT_TRUE(Near(CellPixel(2, 1), BACKGROUND));
  EXPECT_TRUE(Near(CellPixel(0, 0), RED));
  EXPECT_EQ(map->builtCells().size(), 6u);
  EXPECT_EQ(map->GetTile(1, 0), -1);
  EXPECT_EQ(map->GetTile(3, 0), 1);
}

TEST_F(TilemapTest, RefusesTileKindsOutsideThePaletteAndMapsWorldPointsToCells) {
  Tilemap* map = MakeGrid();
  map->SetTile(0, 0, 5);
  map->SetTile(0, 0, -1);
  // The palette has kinds 0 and 1, so both calls are refused and the old tile stays. In
  // particular, setting -1 does not erase.
  EXPECT_EQ(map->GetTile(0, 0), 0);
  EXPECT_EQ(CountLogged(LogType::Warning, "no tile kind"), 1) << "warned once";
  EXPECT_EQ(map->WorldToCell({-1.0f, -0.5f}), std::make_pair(0, 0));
  // Cells are found by rounding down: (-1.01 + 1) / 0.5 = -0.02 belongs to cell -1, where cutting
  // off the fraction would give 0.
  EXPECT_EQ(map->WorldToCell({-1.01f, -0.5f}), std::make_pair(-1, 0));
  EXPECT_EQ(map->WorldToCell({0.74f, 0.3f}), std::make_pair(3, 1));
  EXPECT_EQ(map->CellCenterWorld(3, 1), Vector2(0.75f, 0.25f));
  const Rect box = map->bounds();
  EXPECT_NEAR(box.x, -1.0f, 1e-5f);
  EXPECT_NEAR(box.width, 2.0f, 1e-5f);
  EXPECT_NEAR(box.height, 1.0f, 1e-5f);
}

TEST_F(TilemapTest, ATemplateFillsItsGridAndPlacesItsCells) {
  RegisterRenderComponents();
  auto prefab = Prefab::Parse(R"({"name": "Fog", "components": [
      {"type": "Tilemap", "cellSize": [0.5, 0.5], "tiles": ["", ""], "size": [3, 2], "fill": 1,
       "cells": [0, 0, 0, 7, 7, 1]}]})",
                              "Fog.prefab");
  ASSERT_NE(prefab, nullptr);
  GameObject* object = Instantiate(*prefab);
  auto* map = object->GetComponent<Tilemap>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->tileKindCount(), 2);
  // The fill covers 3 x 2 = 6 cells with kind 1. The cell list is read as x, y, kind: (0, 0) is
  // overwritten with kind 0, and (7, 7), outside the filled size, adds a seventh tile.
  EXPECT_EQ(map->tileCount(), 7);
  EXPECT_EQ(map->GetTile(0, 0), 0);
  EXPECT_EQ(map->GetTile(2, 1), 1);
  EXPECT_EQ(map->GetTile(7, 7), 1);
  EXPECT_FALSE(map->isMeshDirty());
}
