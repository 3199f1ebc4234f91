#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

// Tasks of the actor tests' trees.

// Initialises the holder of its object and switches walking on; Success.
class ActorTestStartWalk : public eng::bt::Action {
 public:
  eng::bt::TaskStatus OnUpdate() override;
};

// Running until a ray in the facing direction finds a "GoodGuy" within
// checkRange; then stops the walk (velocity 0), keeps the object in found
// and succeeds.
class ActorTestWaitForTarget : public eng::bt::Action {
 public:
  float checkRange = 1.0f;
  eng::bt::Shared<eng::Handle<eng::GameObject>> found;
  eng::bt::TaskStatus OnUpdate() override;
};

// Always Running; counts its updates in a shared log.
class ActorTestRunForever : public eng::bt::Action {
 public:
  static std::vector<std::string>& journal();
  std::string label;
  eng::bt::TaskStatus OnUpdate() override;
};

void RegisterActorTestTasks();
