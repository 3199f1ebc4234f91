/*
 * Loads the drop tables from JSON and finds one by its key. Two row readers copy the JSON into
 * plain rows; Initialize then groups each table's rows for drawing and maps each key to its
 * position in dropList. GetDropInfo goes through that map, so the list and the map have to come
 * from the same load.
 */
#include "game/data/config/MetaItemDropConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

namespace {

constexpr const char* TABLE = "ItemDropConfig";

void ReadRow(const MetaJson& reader, const MetaJson::Json& row, MetaItemDropBatch& out) {
  reader.Field(row, "batch", out.batch);
  reader.Field(row, "itemID", out.itemID);
  reader.Field(row, "num", out.num);
  reader.Field(row, "weight", out.weight);
}

void ReadDropInfo(const MetaJson& reader, const MetaJson::Json& row, MetaItemDropInfo& out) {
  reader.Field(row, "key", out.key);
  reader.List(row, "dropInfo", out.dropInfo, ReadRow);
}

}  // namespace

void MetaItemDropConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaItemDropInfo> drops;
    reader.RootList(root, "dropList", drops, ReadDropInfo);
    std::map<std::string, std::size_t, std::less<>> dropDic;
    for (std::size_t i = 0; i < drops.size(); ++i) {
      drops[i].PrepareBatches(TABLE);
      // The map stores a position, not a pointer. A row without "key" keeps the empty default, so
      // two such rows count as duplicates and stop the load.
      reader.AddUnique(dropDic, drops[i].key, i);
    }

    dropList = std::move(drops);
    mDropDic = std::move(dropDic);
  });
}

const MetaItemDropInfo* MetaItemDropConfig::GetDropInfo(std::string_view key) const {
  if (auto it = mDropDic.find(key); it != mDropDic.end()) return &dropList[it->second];
  eng::Log::Error("Can't get drop meta with key: " + std::string(key));
  return nullptr;
}

