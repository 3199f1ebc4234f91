/*
 * Loads the workshop level prices and the bed's sleep options and looks up single rows of them.
 * Initialize reads both lists and builds an index from workshop type to row positions. The level
 * queries go through that index by way of GetTypeRows, while sleep options are found by scanning
 * their list. Returned pointers refer to rows inside the table's own lists.
 */
#include "game/data/config/MetaWorkshopConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

namespace {

constexpr const char* TABLE = "WorkshopConfig";

void ReadLevel(const MetaJson& reader, const MetaJson::Json& row, MetaWorkShopLevelInfo& out) {
  reader.Field(row, "type", out.type);
  reader.Field(row, "level", out.level);
  reader.List(row, "itemCost", out.itemCost, MetaCombineInfo::Read);
  reader.Field(row, "timeCost", out.timeCost);
  reader.Field(row, "energyCost", out.energyCost);
}

void ReadSleep(const MetaJson& reader, const MetaJson::Json& row, MetaWorkshopSleepInfo& out) {
  reader.Field(row, "level", out.level);
  reader.Field(row, "index", out.index);
  reader.Field(row, "gainBloodPercent", out.gainBloodPercent);
  reader.Field(row, "gainEnergyPercent", out.gainEnergyPercent);
  reader.Field(row, "hungryCost", out.hungryCost);
  reader.Field(row, "timeCost", out.timeCost);
  reader.Field(row, "sleepBuffTime", out.sleepBuffTime);
}

}  // namespace

void MetaWorkshopConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaWorkShopLevelInfo> levels;
    std::vector<MetaWorkshopSleepInfo> sleeps;
    reader.RootList(root, "levelupInfoList", levels, ReadLevel);
    reader.RootList(root, "sleepInfoList", sleeps, ReadSleep);

    std::map<std::string, std::vector<std::size_t>, std::less<>> byType;
    // Stores positions in levels, which stay right after the move below because moving a vector
    // keeps its order. It has to run before that move, while levels still holds the rows. Types
    // "Tool", "Bed", "Tool" give Tool {0, 2} and Bed {1}.
    for (std::size_t i = 0; i < levels.size(); ++i) byType[levels[i].type].push_back(i);

    // Reading and grouping are finished by now, so an error in either leaves all three members
    // untouched.
    levelupInfoList = std::move(levels);
    sleepInfoList = std::move(sleeps);
    mLevelRowsByType = std::move(byType);
  });
}

const std::vector<std::size_t>* MetaWorkshopConfig::GetTypeRows(std::string_view type) const {
  // The map's std::less<> lets find compare the string_view directly, without building a
  // std::string.
  if (auto it = mLevelRowsByType.find(type); it != mLevelRowsByType.end()) return &it->second;
  eng::Log::Error("Can't get workshop with type: " + std::string(type));
  return nullptr;
}

int32_t MetaWorkshopConfig::GetWorkshopMaxLevel(std::string_view type) const {
  const std::vector<std::size_t>* rows = GetTypeRows(type);
  // The row count equals the highest level only while a type's rows are levels 1, 2, 3 and so on,
  // with no gap or repeat.
  return rows ? static_cast<int32_t>(rows->size()) : 0;
}

const MetaWorkShopLevelInfo* MetaWorkshopConfig::GetWorkshopLevelInfo(std::string_view type, int32_t level) const {
  const std::vector<std::size_t>* rows = GetTypeRows(type);
  // GetTypeRows has already logged the unknown type, so no second line is written.
  if (!rows) return nullptr;
  for (std::size_t row : *rows) {
    // The level is compared rather than used as a position, so a type's rows may stand in any
    // order in the file.
    if (levelupInfoList[row].level == level) return &levelupInfoList[row];
  }
  eng::Log::Error("Can't get workshop meta with type : " + std::string(type) + " level : " + std::to_string(level));
  return nullptr;
}

const MetaWorkshopSleepInfo* MetaWorkshopConfig::GetSleepInfoByLevelAndIndex(int32_t level, int32_t index) const {
  for (const MetaWorkshopSleepInfo& sleep : sleepInfoList) {
    if (sleep.level == level && sleep.index == index) return &sleep;
  }
  eng::Log::Error("Can't find meta with level: " + std::to_string(level) + " index: " + std::to_string(index));
  return nullptr;
}
