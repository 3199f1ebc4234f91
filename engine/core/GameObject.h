#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Scene;
class Transform;

// A scene object: name, tag, layer, active flag, a Transform (always its first
// component) and the components it owns. Created in the active scene, or in
// the scene of its parent. Owned by the runtime; destroyed only through
// Destroy / DestroyImmediate.
class GameObject : public Object {
 public:
  ~GameObject() override;

  // A new active object at the root of the active scene (or under parent).
  // Creating an object while a scene is being built or while another object
  // wakes defers its wake to after that.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  const std::string& name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  const std::string& tag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return mTag == tag; }
  int layer() const { return mLayer; }
  void SetLayer(int layer);

  bool activeSelf() const { return mActiveSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() const { return *mTransform; }
  Scene* scene() const { return mScene; }
  // Destroy was asked for and the end of the frame has not come yet.
  bool IsDestroying() const { return mDestroyRequested; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    return AddComponent(std::unique_ptr<Component>(std::move(owned))) ? raw : nullptr;
  }
  // Takes ownership; wakes the component now if the object is active
  // (deferred while building or waking, see Create). Null when refused (a
  // second Transform).
  Component* AddComponent(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : mComponents) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : mComponents) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Self first, then descendants depth-first in sibling order; inactive
  // objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
      found = dynamic_cast<T*>(c);
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
      return false;
    });
    return out;
  }
  // Self first, then each ancestor up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    T* found = nullptr;
    VisitComponentsInParents(includeInactive, [&](Component* c) {
      found = dynamic_cast<T*>(c);
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitComponentsInParents(includeInactive, [&](Component* c) {
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
      return false;
    });
    return out;
  }

  // Active objects of every loaded scene. A name with "/" is a path from a
  // root object ("Canvas/Panel/Button").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // The visitor returns true to stop.
  void VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;
  void VisitComponentsInParents(bool includeInactive, const std::function<bool(Component*)>& visit) const;

 private:
  friend class Runtime;
  friend class RuntimeState;
  friend class Transform;
  explicit GameObject(std::string name);

  std::string mName;
  std::string mTag = "Untagged";
  int mLayer = 0;
  bool mActiveSelf = true;
  bool mDestroyRequested = false;
  bool mEverActive = false;  // has been active in the hierarchy once (woken)
  bool mDestroyStarted = false;  // OnDisable/OnDestroy under way or done
  Scene* mScene = nullptr;
  Transform* mTransform = nullptr;
  std::vector<std::unique_ptr<Component>> mComponents;
};

// Destroys a GameObject (with its children) or a single component at the end
// of the frame, or after delay seconds of scaled time. A Transform cannot be
// destroyed alone.
void Destroy(Object* object, float delay = 0.0f);
// Destroys now, calling OnDisable and OnDestroy before returning.
void DestroyImmediate(Object* object);
// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* Component::GetComponent() const {
  return mGameObject->GetComponent<T>();
}

}  // namespace eng
