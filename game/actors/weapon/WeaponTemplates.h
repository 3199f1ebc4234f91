#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class Prefab;
class PrefabFields;
}  // namespace eng

// Object templates named by the template fields of bullets and throwables.
class WeaponTemplates {
 public:
  // The template at the path stored under key; null when the key is missing
  // or empty, null and logged when no template has that path.
  static std::shared_ptr<eng::Prefab> Load(const eng::PrefabFields& fields, std::string_view key);
  // Every template of the path list under key that loads.
  static std::vector<std::shared_ptr<eng::Prefab>> LoadAll(const eng::PrefabFields& fields, std::string_view key);

  WeaponTemplates() = delete;
};
