#pragma once

#include "game/data/config/MetaActorAttributeData.h"

#include <memory>
#include <string_view>
#include <vector>

// The built-in attribute table of heroes, NPCs, zombies, final-fight zombies
// and bosses, filled on first use and never changed.
class MetaActorAttributeFacade {
 public:
  static MetaActorAttributeFacade& instance();

  // The first row with that metaID; null, logged as an error, when none has it.
  const MetaActorAttributeData* GetMetaByID(std::string_view id) const;

  const std::vector<MetaActorAttributeData>& GetAllMetaList() const { return mAllMetaList; }

 private:
  MetaActorAttributeFacade();

  static std::unique_ptr<MetaActorAttributeFacade> mInstance;

  std::vector<MetaActorAttributeData> mAllMetaList;
};
