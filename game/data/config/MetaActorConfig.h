#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaActorInfo.h"

#include <memory>
#include <string_view>
#include <vector>

// The actor table (asset "ActorConfig"), searched front to back: of two rows
// with the same ID the first one answers.
class MetaActorConfig : public MetaConfigTable<MetaActorConfig> {
 public:
  // Fills the table from the JSON root {"actorList": [...]}. Throws
  // ConfigLoadError on bad JSON or a member of the wrong type, and then stays
  // empty. A table already filled ignores a second call (logged).
  void Initialize(std::string_view jsonText);

  // The first row with that ID; null, logged as an error, when none has it.
  const MetaActorInfo* GetActorInfo(std::string_view id) const;

  // The JSON root's member. Never resized after Initialize.
  std::vector<MetaActorInfo> actorList;

 private:
  friend class MetaConfigTable<MetaActorConfig>;
  MetaActorConfig() = default;
};
