#pragma once

#include <memory>
#include <string_view>

namespace eng {
class GameObject;
class Prefab;
class PrefabFields;
}  // namespace eng

// Template loading and pooled effects shared by the zombie components.
class ZombieTemplates {
 public:
  // The template named by the field, or null when the field is empty or the template is missing.
  static std::shared_ptr<eng::Prefab> Load(const eng::PrefabFields& fields, std::string_view key);
  static std::shared_ptr<eng::Prefab> Load(std::string_view path);
};
