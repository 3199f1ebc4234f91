#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaNpcInfo.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The human NPCs (asset "NpcInfoConfig"), keyed by npcMetaID.
class MetaNpcConfig : public MetaConfigTable<MetaNpcConfig> {
 public:
  // Reads {"npcList": [...]}. Throws ConfigLoadError on bad JSON, a member of
  // the wrong type or a duplicate npcMetaID, and then stays empty. A table
  // already filled ignores a second call (logged).
  void Initialize(std::string_view jsonText);

  // Null, logged, for an id without a row.
  const MetaNpcInfo* GetNpcInfo(std::string_view npcMetaID) const;

  // Never resized after Initialize.
  std::vector<MetaNpcInfo> npcList;

 private:
  friend class MetaConfigTable<MetaNpcConfig>;
  MetaNpcConfig() = default;

  std::map<std::string, std::size_t, std::less<>> mNpcDic;  // indexes into npcList
};
