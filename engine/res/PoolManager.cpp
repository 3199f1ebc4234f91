/*
 * Reuses template instances instead of building new ones. Each pool is a list of handles plus a
 * pool object in the scene, and an instance counts as free simply when its own active flag is off.
 * Spawn takes the first free instance or instantiates another; Despawn switches it off again.
 * Handles can go stale when objects are destroyed outside the pool, so lists are pruned before
 * they are counted or reused.
 */
#include "engine/res/PoolManager.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <vector>

namespace eng {

namespace {

struct ObjectPool {
  Handle<GameObject> poolObject;
  std::vector<Handle<GameObject>> instances;  // creation order; free ones are inactive

  bool alive() const {
    GameObject* object = poolObject.get();
    return object != nullptr && !object->IsDestroying();
  }
  void Prune() {
    std::erase_if(instances, [](const Handle<GameObject>& h) { return !h || h->IsDestroying(); });
  }
  bool Holds(const GameObject* object) const {
    return std::any_of(instances.begin(), instances.end(), [&](const Handle<GameObject>& h) { return h.get() == object; });
  }
};

// Owned by the runtime, so pools die with it.
class PoolSystem final : public FrameSystem {
 public:
  std::map<std::string, ObjectPool, std::less<>> pools;

  // The pool by name; forgotten first when its pool object is gone.
  ObjectPool* Find(std::string_view name) {
    auto it = pools.find(name);
    if (it == pools.end()) return nullptr;
    // The pool object may have been destroyed with its scene. Dropping the entry here lets Get
    // build a fresh pool under the same name.
    if (!it->second.alive()) {
      pools.erase(it);
      return nullptr;
    }
    return &it->second;
  }

  ObjectPool& Get(const std::string& name) {
    if (ObjectPool* pool = Find(name)) return *pool;
    ObjectPool& pool = pools[name];
    pool.poolObject = GameObject::Create("Pool_" + name);
    pool.instances.reserve(1);
    return pool;
  }
};

// Null until the system exists, so queries and Despawn do nothing then rather than create it.
PoolSystem* Pools() { return Runtime::instance().FindSystem<PoolSystem>(); }

std::string PoolName(const Prefab& prefab) {
  // Templates without a resource path are told apart by name alone, so two with the same name
  // share a pool.
  return prefab.resourcePath().empty() ? prefab.name() : prefab.resourcePath();
}

}  // namespace

GameObject* PoolManager::Spawn(const std::shared_ptr<Prefab>& prefab, Vector3 position) {
  if (!prefab) {
    Log::Error("PoolManager: Spawn without a template");
    return nullptr;
  }
  ObjectPool& pool = Runtime::instance().GetSystem<PoolSystem>().Get(PoolName(*prefab));
  // Must run before the loop, which uses each handle's object without a null check.
  pool.Prune();
  for (const Handle<GameObject>& handle : pool.instances) {
    GameObject* object = handle.get();
    if (object->activeSelf()) continue;
    // Only position and rotation are set on a reused instance; its scale, parent and component
    // state carry over from the last use.
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(Vector3::zero());
    object->SetActive(true);
    return object;
  }
  GameObject* object = Instantiate(*prefab, position, Vector3::zero(), &pool.poolObject->transform());
  pool.instances.emplace_back(object);
  // Needed when the template's root is inactive: otherwise the new instance would look free and
  // the next Spawn would hand it out again.
  object->SetActive(true);
  return object;
}

void PoolManager::Despawn(GameObject* object, bool reparentToPool) {
  if (object == nullptr) return;
  if (reparentToPool) {
    if (PoolSystem* system = Pools()) {
      // Looks for the pool that holds the object. An object from no living pool keeps its parent
      // and is still deactivated below.
      for (auto& [name, pool] : system->pools) {
        if (pool.alive() && pool.Holds(object)) {
          object->transform().SetParent(&pool.poolObject->transform());
          break;
        }
      }
    }
  }
  object->SetActive(false);
}

std::string PoolManager::PoolOf(const GameObject* object) {
  PoolSystem* system = Pools();
  if (system == nullptr || object == nullptr) return {};
  for (const auto& [name, pool] : system->pools) {
    if (pool.alive() && pool.Holds(object)) return name;
  }
  return {};
}

int PoolManager::Count(std::string_view name) {
  PoolSystem* system = Pools();
  ObjectPool* pool = system ? system->Find(name) : nullptr;
  if (pool == nullptr) return 0;
  pool->Prune();
  return static_cast<int>(pool->instances.size());
}

void PoolManager::Clear() {
  PoolSystem* system = Pools();
  if (system == nullptr) return;
  for (auto& [name, pool] : system->pools) {
    // A pool whose object is already gone has nothing left to destroy, only its entry to forget.
    if (pool.alive()) Destroy(pool.poolObject.get());
  }
  system->pools.clear();
}

}  // namespace eng
