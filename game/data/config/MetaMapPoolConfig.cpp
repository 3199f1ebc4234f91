/*
 * Reads two pools of map templates from separate JSON texts and shuffles the order of each.
 * ReadPool does the parsing for both, going from the root to the maps to their tiles; Initialize
 * shuffles the results and stores them.
 */
#include "game/data/config/MetaMapPoolConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"
#include "game/framework/GeneralUtils.h"

namespace {

void ReadTile(const MetaJson& reader, const MetaJson::Json& row, MetaEachBuildingTiledInfo& out) {
  reader.Field(row, "key", out.key);
  reader.Field(row, "tileX", out.tileX);
  reader.Field(row, "tileY", out.tileY);
}

void ReadMap(const MetaJson& reader, const MetaJson::Json& row, MetaEachMapInfo& out) {
  reader.List(row, "allTileInfoList", out.allTileInfoList, ReadTile);
}

// The table name passed in ends up in the error text, which tells which of the two inputs failed.
MetaEachMapPoolInfo ReadPool(std::string_view text, const char* table) {
  const MetaJson::Json root = MetaJson::ParseRoot(text, table);
  const MetaJson reader(table);
  MetaEachMapPoolInfo pool;
  reader.RootList(root, "allMapInfoList", pool.allMapInfoList, ReadMap);
  return pool;
}

}  // namespace

void MetaMapPoolConfig::Initialize(std::string_view bornMapJson, std::string_view normalMapJson) {
  LoadOnce("BornMapPool and NormapMapPool", [&] {
    // Both read before anything is kept or drawn, so a failed load leaves both empty.
    MetaEachMapPoolInfo born = ReadPool(bornMapJson, "BornMapPool");
    MetaEachMapPoolInfo normal = ReadPool(normalMapJson, "NormapMapPool");
    // The born pool takes its random draws first; swapping the two calls could change both orders
    // for the same random sequence.
    GeneralUtils::ShuffleArray(born.allMapInfoList);
    GeneralUtils::ShuffleArray(normal.allMapInfoList);
    bornMapPool = std::move(born);
    normalMapPool = std::move(normal);
  }, "are");
}
