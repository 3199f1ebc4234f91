/*
 * Turns a parsed template into live objects in two passes. The first creates the whole tree under
 * an inactive root and notes each component made together with its definition; the second hands
 * the components their fields. The root is activated last, if the template says so.
 */
#include "engine/res/Instantiate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFieldsJson.h"
#include "engine/res/PrefabNode.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <vector>

namespace eng {

namespace {

// source and node point into the prefab's own tree, so these records must not outlive the prefab;
// Make drops them before it returns.
struct Built {
  Handle<Component> component;  // a ReadFields may destroy another component
  const PrefabComponent* source;
  const PrefabNode* node;
};

void Configure(GameObject& object, const PrefabNode& node) {
  object.SetTag(node.tag);
  object.SetLayer(node.layer);
  Transform& t = object.transform();
  t.SetLocalPosition(node.position);
  t.SetLocalEulerAngles(node.rotation);
  t.SetLocalScale(node.scale);
}

// Adds node's components to object, then builds its children under it; the
// object is inactive in the hierarchy, so nothing wakes yet.
void Build(GameObject& object, const Prefab& prefab, const PrefabNode& node, std::vector<Built>& built) {
  Configure(object, node);
  for (const PrefabComponent& def : node.components) {
    std::unique_ptr<Component> component = ComponentRegistry::Create(def.type);
    if (!component) {
      Log::Error(fmt::format("Prefab {}: {}: component \"{}\" could not be made", prefab.source(), node.path, def.type));
      // An unknown component is left out and the rest of the object is still built.
      continue;
    }
    built.push_back({object.AddComponent(std::move(component)), &def, &node});
  }
  for (const PrefabNode& childNode : node.children) {
    GameObject* child = GameObject::Create(childNode.name, &object.transform());
    Build(*child, prefab, childNode, built);
    if (!childNode.active) child->SetActive(false);
  }
}

GameObject* Make(const Prefab& prefab, Transform* parent, std::optional<Vector3> position, Vector3 eulerAngles) {
  const PrefabNode& rootNode = prefab.root();
  GameObject* root = GameObject::Create(rootNode.name, parent);
  // Must come before Build, since it is what keeps the components added there from waking.
  root->SetActive(false);

  std::vector<Built> built;
  Build(*root, prefab, rootNode, built);
  // Applied after Build, because Configure has written the template's local transform to the root.
  // Without a position that local transform stays.
  if (position) {
    root->transform().SetPosition(*position);
    root->transform().SetEulerAngles(eulerAngles);
  }

  for (const Built& b : built) {
    std::string context = fmt::format("{}: {} [{}]", prefab.source(), b.node->path, b.source->type);
    // Fields are read only once the full tree exists, and root is passed along with them, so a
    // component's fields can refer to objects built after it.
    PrefabFields fields = PrefabFieldsJson::Wrap(b.source->fields, std::move(context), root);
    Component* component = b.component.get();
    if (component == nullptr) continue;
    // An exception is caught per component, so one bad set of fields does not stop the others or
    // the activation.
    try {
      component->ReadFields(fields);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Prefab {}: {}: {} failed to read its fields: {}", prefab.source(), b.node->path,
                             b.source->type, e.what()));
    }
  }

  // A template whose root is inactive comes back inactive, and waking it is left to the caller.
  if (rootNode.active) root->SetActive(true);
  return root;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Make(prefab, parent, std::nullopt, Vector3::zero());
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Vector3 eulerAngles, Transform* parent) {
  return Make(prefab, parent, position, eulerAngles);
}

}  // namespace eng
