#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/tasks/AnimatorLookup.h"

#include <string>

// Sets the integer parameter paramaterName of targetGameObject's animator to
// a random value from [min, max), or [min, max] when inclusive.
class AnimationSetRandomIntValue : public eng::bt::Action {
 public:
  eng::bt::Shared<eng::Handle<eng::GameObject>> targetGameObject;
  eng::bt::Shared<std::string> paramaterName;
  eng::bt::Shared<int> min;
  eng::bt::Shared<int> max;
  bool inclusive = false;
  int hashID = 0;

  void OnStart() override { mLookup.Resolve(targetGameObject, gameObject()); }
  eng::bt::TaskStatus OnUpdate() override;
  void OnReset() override;

 private:
  AnimatorLookup mLookup;
};
