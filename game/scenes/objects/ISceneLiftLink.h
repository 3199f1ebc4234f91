#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

// The lift of a lift room (on the room's child "Stair"). The building
// generator tells every lift its floor and hands all of them one shared
// array with a slot per floor (empty where a floor has no lift).
class ISceneLiftLink {
 public:
  using LiftArray = std::vector<eng::Handle<eng::Component>>;

  virtual ~ISceneLiftLink() = default;
  virtual void LinkLift(int floor, std::shared_ptr<LiftArray> allLifts) = 0;
};
