/*
 * Turns paths from template fields into loaded prefabs. Single fields and lists both go through
 * LoadPath, so they treat empty paths and failed loads alike.
 */
#include "game/actors/weapon/WeaponTemplates.h"

#include "engine/core/Log.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/QuillframeFacade.h"

#include <string>

namespace {

std::shared_ptr<eng::Prefab> LoadPath(const eng::PrefabFields& fields, std::string_view key, const std::string& path) {
  // An unset field is a normal case and is not logged.
  if (path.empty()) return nullptr;
  auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>(path);
  if (!prefab) eng::Log::Error(fields.context() + ": \"" + std::string(key) + "\" names no template " + path);
  return prefab;
}

}  // namespace

std::shared_ptr<eng::Prefab> WeaponTemplates::Load(const eng::PrefabFields& fields, std::string_view key) {
  return LoadPath(fields, key, fields.GetString(key));
}

std::vector<std::shared_ptr<eng::Prefab>> WeaponTemplates::LoadAll(const eng::PrefabFields& fields,
                                                                   std::string_view key) {
  std::vector<std::shared_ptr<eng::Prefab>> prefabs;
  for (const std::string& path : fields.GetStrings(key)) {
    // Failed paths are dropped, so positions can shift: of three paths with the second failing,
    // the third ends up at index 1.
    if (auto prefab = LoadPath(fields, key, path)) prefabs.push_back(std::move(prefab));
  }
  return prefabs;
}
