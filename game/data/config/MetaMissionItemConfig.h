#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaMissionItem.h"

#include <memory>
#include <string_view>
#include <vector>

// The mission items (asset "MissionItemConfig"), searched front to back.
class MetaMissionItemConfig : public MetaConfigTable<MetaMissionItemConfig> {
 public:
  // Reads {"itemList": [...]}. Throws ConfigLoadError on bad JSON or a member
  // of the wrong type, and then stays empty. A table already filled ignores a
  // second call (logged).
  void Initialize(std::string_view jsonText);

  // The first row with that ID; null, logged, on a miss.
  const MetaMissionItem* GetMissionItem(std::string_view id) const;

  // Never resized after Initialize.
  std::vector<MetaMissionItem> itemList;

 private:
  friend class MetaConfigTable<MetaMissionItemConfig>;
  MetaMissionItemConfig() = default;
};
