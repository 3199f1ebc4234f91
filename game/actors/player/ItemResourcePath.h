#pragma once

#include <optional>
#include <string>
#include <string_view>

// Resource paths made from item ids. An id is only letters, digits and "_";
// any other id is refused with a log line, so no id can reach another folder.
class ItemResourcePath {
 public:
  static bool IsSafeItemID(std::string_view id);

  // "Meta/Weapon/" + id.
  static std::optional<std::string> WeaponMeta(std::string_view id);
  // "Prefab/Item/" + id.
  static std::optional<std::string> ItemPrefab(std::string_view id);
  // "Img/Fashion/" + id + "_" + size + "_" + part.
  static std::optional<std::string> FashionSprite(std::string_view id, std::string_view size, std::string_view part);
};
