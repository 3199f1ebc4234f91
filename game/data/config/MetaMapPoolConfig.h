#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaEachMapPoolInfo.h"

#include <memory>
#include <string_view>

// The world-area templates from which the world map of a new run is made:
// one pool for the area where the run starts, one for every other area.
class MetaMapPoolConfig : public MetaConfigTable<MetaMapPoolConfig> {
 public:
  // Reads both pools ({"allMapInfoList": [{"allTileInfoList": [...]}, ...]}),
  // then shuffles the born pool's templates and then the normal pool's, once
  // each (GeneralUtils::ShuffleArray), so every run of this process sees the
  // same order. Throws ConfigLoadError on bad JSON or a member of the wrong
  // type in either text, and then stays empty (nothing is drawn). A table
  // already filled ignores a second call (logged).
  void Initialize(std::string_view bornMapJson, std::string_view normalMapJson);

  // Never resized after Initialize.
  MetaEachMapPoolInfo bornMapPool;
  MetaEachMapPoolInfo normalMapPool;

 private:
  friend class MetaConfigTable<MetaMapPoolConfig>;
  MetaMapPoolConfig() = default;
};
