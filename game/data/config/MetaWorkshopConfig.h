#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaWorkShopLevelInfo.h"
#include "game/data/config/MetaWorkshopSleepInfo.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Workshop level prices and the bed's sleep options (asset "WorkshopConfig").
class MetaWorkshopConfig : public MetaConfigTable<MetaWorkshopConfig> {
 public:
  static constexpr const char* WORKSHOP_TYPE_TOOL = "Tool";
  static constexpr const char* WORKSHOP_TYPE_BED = "Bed";
  static constexpr const char* WORKSHOP_TYPE_FOOD = "Food";
  static constexpr const char* WORKSHOP_TYPE_GARDEN = "Garden";

  // Reads {"levelupInfoList": [...], "sleepInfoList": [...]} and groups the
  // level rows by type in file order. Throws ConfigLoadError on bad JSON or a
  // member of the wrong type, and then stays empty. A table already filled
  // ignores a second call (logged).
  void Initialize(std::string_view jsonText);

  // The number of level rows of that type; 0, logged, for an unknown type.
  int32_t GetWorkshopMaxLevel(std::string_view type) const;
  // The first row of that type and level; null, logged, on a miss.
  const MetaWorkShopLevelInfo* GetWorkshopLevelInfo(std::string_view type, int32_t level) const;
  // The first sleep option of that bed level and index; null, logged, on a miss.
  const MetaWorkshopSleepInfo* GetSleepInfoByLevelAndIndex(int32_t level, int32_t index) const;

  // The JSON root's members. Never resized after Initialize.
  std::vector<MetaWorkShopLevelInfo> levelupInfoList;
  std::vector<MetaWorkshopSleepInfo> sleepInfoList;

 private:
  friend class MetaConfigTable<MetaWorkshopConfig>;
  MetaWorkshopConfig() = default;

  // The rows of a type, as indexes into levelupInfoList; null, logged, for an unknown type.
  const std::vector<std::size_t>* GetTypeRows(std::string_view type) const;

  std::map<std::string, std::vector<std::size_t>, std::less<>> mLevelRowsByType;
};
