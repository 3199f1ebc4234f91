#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaBuildingTemplate.h"

#include <memory>
#include <string_view>
#include <vector>

// The hand-made floor plans of buildings (asset "TemplatePool").
class MetaBuildingTemplateConfig : public MetaConfigTable<MetaBuildingTemplateConfig> {
 public:
  // Reads {"allMapInfoList": [...]} and derives every room's styleID (the
  // key before its first "_") and size (the key's second "_"-separated part).
  // Throws ConfigLoadError on bad JSON, a member of the wrong type or a room
  // key that is not style "_" width, and then stays empty. A table already
  // filled ignores a second call (logged).
  void Initialize(std::string_view jsonText);

  // The first plan with that name; null, logged, on a miss.
  const MetaBuildingTemplate* GetBuildingTemplate(std::string_view name) const;

  // Never resized after Initialize.
  std::vector<MetaBuildingTemplate> allMapInfoList;

 private:
  friend class MetaConfigTable<MetaBuildingTemplateConfig>;
  MetaBuildingTemplateConfig() = default;
};
