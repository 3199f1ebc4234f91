/*
 * Searches below a transform recursively for an exact name match; a child is tested before its own
 * descendants, and root itself is never tested.
 */
#include "game/actors/older/FindByName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace older {

eng::Transform* FindByName(const eng::Transform& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    eng::Transform* child = root.GetChild(i);
    if (child == nullptr) continue;
    if (child->gameObject().name() == name) return child;
    if (eng::Transform* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace older
