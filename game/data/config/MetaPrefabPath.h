#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Object template name to resource path, for every template named in the
// tables and the saved records (asset "PrefabConfig").
class MetaPrefabPath {
 public:
  static MetaPrefabPath& instance();
  // Tests: forget the table, as in a new process.
  static void ResetInstance();

  // Copies every member of the root's object "PrefabPath" (name -> path).
  // Throws ConfigLoadError on bad JSON, a missing or non-object "PrefabPath"
  // or a path that is not a string, and then stays empty. A table already
  // filled ignores a second call (logged).
  void Initialize(std::string_view jsonText);

  // The resource path; null, logged, for an unknown name. The string lives
  // as long as the table.
  const std::string* GetPath(std::string_view prefabName) const;

 private:
  MetaPrefabPath() = default;

  static std::unique_ptr<MetaPrefabPath> mInstance;

  bool mIsInitialized = false;
  std::map<std::string, std::string, std::less<>> mPathDic;
};
