#pragma once

#include "engine/core/Vector3.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class Prefab;

// Reusable instances of templates. One pool per template name (the
// template's resource path, or its "name" when it has none), made on first
// use with a pool object "Pool_<name>" in the active scene that holds its
// instances. A pool whose pool object is gone (a scene change) is forgotten
// and made again when next used. Pools live in the runtime, so Runtime::Reset
// forgets them.
class PoolManager {
 public:
  // A free (inactive) instance of the pool, or a new one made under the pool
  // object; placed at the world position with zero rotation and activated.
  // Null (logged) for a null template.
  static GameObject* Spawn(const std::shared_ptr<Prefab>& prefab, Vector3 position);
  // Deactivates object; with reparentToPool an instance of a pool goes back
  // under its pool object first.
  static void Despawn(GameObject* object, bool reparentToPool = true);
  // The pool object belongs to, or "".
  static std::string PoolOf(const GameObject* object);
  // Live instances of the named pool, in use or free.
  static int Count(std::string_view name);
  // Forgets every pool and destroys the pool objects still alive with their instances.
  static void Clear();
};

}  // namespace eng
