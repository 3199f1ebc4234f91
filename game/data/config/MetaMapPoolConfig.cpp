#include "game/data/config/MetaMapPoolConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"
#include "game/framework/GeneralUtils.h"

std::unique_ptr<MetaMapPoolConfig> MetaMapPoolConfig::mInstance;

namespace {

void ReadTile(const MetaJson& reader, const MetaJson::Json& row, MetaEachBuildingTiledInfo& out) {
  reader.Field(row, "key", out.key);
  reader.Field(row, "tileX", out.tileX);
  reader.Field(row, "tileY", out.tileY);
}

void ReadMap(const MetaJson& reader, const MetaJson::Json& row, MetaEachMapInfo& out) {
  reader.List(row, "allTileInfoList", out.allTileInfoList, ReadTile);
}

MetaEachMapPoolInfo ReadPool(std::string_view text, const char* table) {
  const MetaJson::Json root = MetaJson::ParseRoot(text, table);
  const MetaJson reader(table);
  MetaEachMapPoolInfo pool;
  reader.List(root, "allMapInfoList", pool.allMapInfoList, ReadMap);
  return pool;
}

}  // namespace

MetaMapPoolConfig& MetaMapPoolConfig::instance() {
  if (!mInstance) mInstance.reset(new MetaMapPoolConfig());
  return *mInstance;
}

void MetaMapPoolConfig::ResetInstance() { mInstance.reset(); }

void MetaMapPoolConfig::Initialize(std::string_view bornMapJson, std::string_view normalMapJson) {
  if (mIsInitialized) {
    eng::Log::Error("BornMapPool and NormapMapPool are already initialized; the second Initialize is ignored");
    return;
  }
  // Both read before anything is kept or drawn, so a failed load leaves both empty.
  MetaEachMapPoolInfo born = ReadPool(bornMapJson, "BornMapPool");
  MetaEachMapPoolInfo normal = ReadPool(normalMapJson, "NormapMapPool");
  GeneralUtils::ShuffleArray(born.allMapInfoList);
  GeneralUtils::ShuffleArray(normal.allMapInfoList);
  bornMapPool = std::move(born);
  normalMapPool = std::move(normal);
  mIsInitialized = true;
}
