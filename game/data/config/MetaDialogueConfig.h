#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaDialogue.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The talks (asset "DialogueConfig"), keyed by ID.
class MetaDialogueConfig : public MetaConfigTable<MetaDialogueConfig> {
 public:
  // Reads {"dialogueList": [...]}. Throws ConfigLoadError on bad JSON, a
  // member of the wrong type or a duplicate ID, and then stays empty. A table
  // already filled ignores a second call (logged).
  void Initialize(std::string_view jsonText);

  // Null, logged, for an id without a row.
  const MetaDialogue* GetMetaDialogueByID(std::string_view id) const;

  // Never resized after Initialize.
  std::vector<MetaDialogue> dialogueList;

 private:
  friend class MetaConfigTable<MetaDialogueConfig>;
  MetaDialogueConfig() = default;

  std::map<std::string, std::size_t, std::less<>> mDialogueDic;  // indexes into dialogueList
};
