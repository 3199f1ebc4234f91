#pragma once

#include "engine/core/FrameSystem.h"

#include <memory>

namespace eng {

class PhysicsWorld;

// Runs the 2D physics world in the fixed-step slot, after every FixedUpdate
// of that step: takes in transforms moved by code, steps the world by the
// fixed step (so it stands still at time scale 0), writes moved bodies back
// to their transforms, then hands out the contact and trigger events
// collected during the step. Created on first use; dies with the runtime,
// and with it every physics setting.
class PhysicsSystem final : public FrameSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  void OnFixedStep() override;

  // The solver's side, for the physics components and queries.
  PhysicsWorld& world() { return *mWorld; }

 private:
  std::unique_ptr<PhysicsWorld> mWorld;
};

}  // namespace eng
