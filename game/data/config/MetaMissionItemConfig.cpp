/*
 * Loads the mission items and finds one by ID with a plain scan. ReadMissionItem fills a local
 * list that becomes itemList once the whole text has been accepted, and the pointers
 * GetMissionItem returns point into that list.
 */
#include "game/data/config/MetaMissionItemConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

#include <string>

namespace {

constexpr const char* TABLE = "MissionItemConfig";

// A member missing from the JSON keeps its default, so a row without tradeItemNum loads with 0
// units.
void ReadMissionItem(const MetaJson& reader, const MetaJson::Json& row, MetaMissionItem& out) {
  reader.Field(row, "ID", out.ID);
  reader.Field(row, "isRandomPlaceInMap", out.isRandomPlaceInMap);
  reader.Field(row, "tradeItemID", out.tradeItemID);
  reader.Field(row, "tradeItemNum", out.tradeItemNum);
  reader.Field(row, "triggerDialougeID", out.triggerDialougeID);
}

}  // namespace

void MetaMissionItemConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaMissionItem> items;
    reader.RootList(root, "itemList", items, ReadMissionItem);

    itemList = std::move(items);
  });
}

// The load does not reject a repeated ID: both rows stay in itemList, and the later one is never
// returned here.
const MetaMissionItem* MetaMissionItemConfig::GetMissionItem(std::string_view id) const {
  for (const MetaMissionItem& item : itemList) {
    if (item.ID == id) return &item;
  }
  eng::Log::Error("Can't get mission meta with ID: " + std::string(id));
  return nullptr;
}
