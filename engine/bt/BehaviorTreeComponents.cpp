/*
 * Makes behaviour trees known to the engine: the component, the asset kind, the variable types and
 * the built-in tasks. It must run before a tree file is parsed, because Parse rejects variable
 * types and task classes it cannot find by name.
 */
#include "engine/bt/BehaviorTreeComponents.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/ExternalBehaviorTree.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Transform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"

#include <string>

namespace eng::bt {

void RegisterBehaviorTreeComponents() {
  ComponentRegistry::Register<BehaviorTree>("BehaviorTree");
  Resources::RegisterKind<BehaviorTreeAsset>();

  // These names are what a tree file writes as a variable's "type", and what type-clash messages
  // print, so renaming one breaks existing files.
  VariableTypes::Register<bool>("Bool");
  VariableTypes::Register<int>("Int");
  VariableTypes::Register<float>("Float");
  VariableTypes::Register<std::string>("String");
  VariableTypes::Register<Vector2>("Vector2");
  VariableTypes::Register<Vector3>("Vector3");
  VariableTypes::Register<Handle<GameObject>>("GameObject");
  VariableTypes::Register<Handle<Transform>>("Transform");
  VariableTypes::Register<ExternalTree>("ExternalTree");

  // Field ties a JSON key under "fields" to a member; a key the registry cannot find makes the
  // asset fail to load.
  RegisterTask<Sequence>("Sequence").Field("abortType", &Sequence::abortType);
  RegisterTask<Selector>("Selector").Field("abortType", &Selector::abortType);
  RegisterTask<Parallel>("Parallel");
  RegisterTask<ExternalBehaviorTree>("ExternalBehaviorTree")
      .Field("externalTree", &ExternalBehaviorTree::externalTree);
}

}  // namespace eng::bt
