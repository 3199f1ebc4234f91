/*
 * Builds scene objects, attaches components to them and searches the runtime's object list. Create
 * and AddComponent first link the new piece to its owner, then tell the lifecycle, which wakes it
 * now or queues it. SetActive reaches the lifecycle only when the object's effective state flips,
 * and destruction is passed on to the world's destruction part. Create, AddComponent, SetActive
 * and DestroyImmediate hold an OpScope on the world while they work.
 */
#include "engine/core/GameObject.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <vector>

namespace eng {

namespace {

// Empty pieces are dropped, so "/A//B/" gives A and B, and "/" alone gives nothing. The parts are
// views into path and must not outlive its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // With <=, a start equal to the size gets one last round: slash becomes the size, nothing is
  // pushed, and start moves past the end. An empty path takes this round too.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// The first descendant of t along parts[index..], depth-first over same-named children.
GameObject* FindAlong(Transform& t, const std::vector<std::string_view>& parts, size_t index) {
  if (index == parts.size()) return &t.gameObject();
  for (Transform* child : t.children()) {
    if (child->gameObject().name() != parts[index]) continue;
    // A same-named child that lacks the rest of the path does not end the search; its next sibling
    // is tried.
    if (GameObject* found = FindAlong(*child, parts, index + 1)) return found;
  }
  return nullptr;
}

bool Findable(const GameObject* g) { return RuntimeState::IsAlive(g) && g->activeInHierarchy(); }

}  // namespace

GameObject::GameObject(std::string name) : mName(std::move(name)) {}

GameObject::~GameObject() {
  // Last added first, so the Transform outlives every component that may read it.
  while (!mComponents.empty()) mComponents.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  RuntimeState& world = World();
  RuntimeState::OpScope op(world);
  if (parent != nullptr && !RuntimeState::IsAlive(parent)) {
    Log::Error(fmt::format("GameObject::Create(\"{}\"): the parent is destroyed; made at the root", name));
    parent = nullptr;
  }
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  auto transform = std::make_unique<Transform>();
  // The Transform is wired by hand, not through AddComponent, so it sits first in the list and the
  // lifecycle hears only of the finished object.
  transform->mGameObject = owned.get();
  transform->mLocalStamp = Transform::NextStamp();
  owned->mTransform = transform.get();
  owned->mComponents.push_back(std::move(transform));
  if (parent != nullptr) {
    owned->mScene = parent->gameObject().mScene;
    owned->mTransform->mParent = parent;
    parent->mChildren.push_back(owned->mTransform);
  } else {
    owned->mScene = world.scenes().SceneForNewObject();
  }
  // The world takes ownership before the lifecycle is told, so anything that runs during the wake
  // meets a fully linked object with its scene and parent set.
  GameObject* object = world.AddObject(std::move(owned));
  world.lifecycle().OnObjectCreated(*object);
  return object;
}

void GameObject::SetLayer(int layer) {
  // Accepts 0 to 31; for -1 or 32 the object keeps its old layer.
  if (layer < 0 || layer >= LayerMask::LAYER_COUNT) {
    Log::Error(fmt::format("SetLayer: layer {} of '{}' is out of range", layer, mName));
    return;
  }
  mLayer = layer;
}

// One switched-off ancestor is enough for false. Nothing is cached, so the cost grows with the
// depth.
bool GameObject::activeInHierarchy() const {
  for (const Transform* t = mTransform; t != nullptr; t = t->parent()) {
    if (!t->gameObject().mActiveSelf) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (mActiveSelf == active) return;
  RuntimeState& world = World();
  RuntimeState::OpScope op(world);
  // The effective state is read on both sides of the change. Under an inactive parent both reads
  // give false, so only the flag changes and no hook runs; the parent's own activation picks the
  // flag up later.
  bool was = activeInHierarchy();
  mActiveSelf = active;
  bool now = activeInHierarchy();
  if (was != now && !mDestroyStarted) world.lifecycle().OnActiveInHierarchyChanged(*this, now);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  // Create sets mTransform before anyone can call this, so a further Transform is refused. The
  // refused component dies with the parameter.
  if (mTransform != nullptr && dynamic_cast<Transform*>(component.get()) != nullptr) {
    Log::Error(fmt::format("AddComponent: '{}' already has its Transform", mName));
    return nullptr;
  }
  RuntimeState& world = World();
  RuntimeState::OpScope op(world);
  Component* raw = component.get();
  // The back pointer must be set before the lifecycle call, which reads the object through it.
  raw->mGameObject = this;
  mComponents.push_back(std::move(component));
  world.lifecycle().OnComponentAdded(*raw);
  return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  const auto& objects = World().objects();
  if (nameOrPath.find('/') == std::string_view::npos) {
    for (const auto& p : objects) {
      if (p->mName == nameOrPath && Findable(p.get())) return p.get();
    }
    return nullptr;
  }
  std::vector<std::string_view> parts = SplitPath(nameOrPath);
  // A path made only of slashes has no parts, and parts[0] below needs one.
  if (parts.empty()) return nullptr;
  for (const auto& p : objects) {
    GameObject* g = p.get();
    // A path starts at root objects only. "/Canvas" gives the single part "Canvas", so it finds a
    // root of that name, where plain "Canvas" may match at any depth.
    if (g->mName != parts[0] || g->mTransform->parent() != nullptr || !RuntimeState::IsAlive(g)) continue;
    GameObject* found = FindAlong(*g->mTransform, parts, 1);
    if (Findable(found)) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& p : World().objects()) {
    if (p->mTag == tag && Findable(p.get())) return p.get();
  }
  return nullptr;
}

// Results come in the order of the world's object list; no match gives an empty vector.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (const auto& p : World().objects()) {
    if (p->mTag == tag && Findable(p.get())) out.push_back(p.get());
  }
  return out;
}

// The visitor runs while the component and child lists are being iterated, so it must not add or
// remove components or children of the objects walked.
void GameObject::VisitComponentsInChildren(bool includeInactive,
                                           const std::function<bool(Component*)>& visit) const {
  struct Walker {
    bool includeInactive;
    const std::function<bool(Component*)>& visit;
    bool Walk(const GameObject& g) const {
      if (!RuntimeState::IsAlive(&g)) return false;
      // Leaving here skips the whole subtree, which loses nothing: no descendant of an inactive
      // object is active in the hierarchy.
      if (!includeInactive && !g.activeInHierarchy()) return false;
      for (const auto& c : g.mComponents) {
        if (visit(c.get())) return true;
      }
      for (Transform* child : g.mTransform->children()) {
        // A true from any depth is passed up through each level, which ends the whole walk.
        if (Walk(child->gameObject())) return true;
      }
      return false;
    }
  };
  Walker{includeInactive, visit}.Walk(*this);
}

void GameObject::VisitComponentsInParents(bool includeInactive,
                                          const std::function<bool(Component*)>& visit) const {
  for (const Transform* t = mTransform; t != nullptr; t = t->parent()) {
    const GameObject& g = t->gameObject();
    if (!RuntimeState::IsAlive(&g)) continue;
    // Skips this object but keeps climbing, unlike the walk down: an inactive object can still
    // have active ancestors.
    if (!includeInactive && !g.activeInHierarchy()) continue;
    for (const auto& c : g.mComponents) {
      if (visit(c.get())) return;
    }
  }
}

void Destroy(Object* object, float delay) {
  if (object == nullptr) return;
  World().destruction().RequestDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
  if (object == nullptr) return;
  RuntimeState& world = World();
  RuntimeState::OpScope op(world);
  world.destruction().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!RuntimeState::IsAlive(object)) return;
  RuntimeState& world = World();
  GameObject& root = object->transform().root()->gameObject();
  world.MoveToScene(root, world.scenes().Persistent());
}

}  // namespace eng
