/*
 * Loads a map from prefab name to resource path and looks paths up in it.
 */
#include "game/data/config/MetaPrefabPath.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

namespace {

constexpr const char* TABLE = "PrefabConfig";

}  // namespace

void MetaPrefabPath::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    // The temporary reader may go away at the end of this line: the reference points into root,
    // which lives until the load is done.
    const MetaJson::Json& paths = MetaJson(TABLE).RootMember(root, "PrefabPath");
    // Needed before items(), which also accepts an array and would then give its positions ("0",
    // "1") as names.
    if (!paths.is_object()) throw ConfigLoadError(std::string(TABLE) + ": member \"PrefabPath\" is not an object");

    std::map<std::string, std::string, std::less<>> dic;
    for (const auto& [name, path] : paths.items()) {
      if (!path.is_string()) {
        throw ConfigLoadError(std::string(TABLE) + ": the path of \"" + name + "\" in \"PrefabPath\" is not a string");
      }
      dic[name] = path.get<std::string>();
    }

    mPathDic = std::move(dic);
  });
}

// Returns the address of the string inside the map, so replacing or erasing that entry would break
// pointers already handed out.
const std::string* MetaPrefabPath::GetPath(std::string_view prefabName) const {
  if (auto it = mPathDic.find(prefabName); it != mPathDic.end()) return &it->second;
  eng::Log::Error("Can't find prefab with name: " + std::string(prefabName) + " chekc PrefabConfig.json");
  return nullptr;
}
