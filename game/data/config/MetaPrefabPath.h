#pragma once

#include "game/data/config/MetaConfigTable.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Object template name to resource path, for every template named in the
// tables and the saved records (asset "PrefabConfig").
class MetaPrefabPath : public MetaConfigTable<MetaPrefabPath> {
 public:
  // Copies every member of the root's object "PrefabPath" (name -> path).
  // Throws ConfigLoadError on bad JSON, a missing or non-object "PrefabPath"
  // or a path that is not a string, and then stays empty. A table already
  // filled ignores a second call (logged).
  void Initialize(std::string_view jsonText);

  // The resource path; null, logged, for an unknown name. The string lives
  // as long as the table.
  const std::string* GetPath(std::string_view prefabName) const;

 private:
  friend class MetaConfigTable<MetaPrefabPath>;
  MetaPrefabPath() = default;

  std::map<std::string, std::string, std::less<>> mPathDic;
};
