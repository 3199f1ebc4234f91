#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/tasks/AnimatorLookup.h"

#include <string>

// Sets the integer parameter paramaterName of targetGameObject's animator
// (the tree's own object when empty) to intValue.
class AnimationSetIntValue : public eng::bt::Action {
 public:
  eng::bt::Shared<eng::Handle<eng::GameObject>> targetGameObject;
  eng::bt::Shared<std::string> paramaterName;
  eng::bt::Shared<int> intValue;
  int hashID = 0;

  void OnStart() override { mLookup.Resolve(targetGameObject, gameObject()); }
  eng::bt::TaskStatus OnUpdate() override;
  void OnReset() override;

 private:
  AnimatorLookup mLookup;
};
