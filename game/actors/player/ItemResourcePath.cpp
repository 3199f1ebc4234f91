/*
 * Builds resource paths from item ids and hands one out only if the id passes a character check.
 * The three path builders share Checked, so a refused id gives nullopt and a log line, and callers
 * must test the result.
 */
#include "game/actors/player/ItemResourcePath.h"

#include "engine/core/Log.h"

namespace {

std::optional<std::string> Checked(std::string_view id, std::string path) {
  if (ItemResourcePath::IsSafeItemID(id)) return path;
  eng::Log::Error("ItemResourcePath: refused item id \"" + std::string(id) + "\"");
  return std::nullopt;
}

}  // namespace

bool ItemResourcePath::IsSafeItemID(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    // Explicit ranges keep the test independent of the locale; "." and "/" fail it, so "../x" is
    // refused.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> ItemResourcePath::WeaponMeta(std::string_view id) {
  return Checked(id, "Meta/Weapon/" + std::string(id));
}

std::optional<std::string> ItemResourcePath::ItemPrefab(std::string_view id) {
  return Checked(id, "Prefab/Item/" + std::string(id));
}

std::optional<std::string> ItemResourcePath::FashionSprite(std::string_view id, std::string_view size,
                                                           std::string_view part) {
  return Checked(id, "Img/Fashion/" + std::string(id) + "_" + std::string(size) + "_" + std::string(part));
}
