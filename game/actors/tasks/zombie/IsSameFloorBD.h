#pragma once

#include "engine/bt/Conditional.h"

#include <cstdint>

class ActorBTObjectHolderBasic;

// Success when the floor under the command's aim point lies within 1.5 of
// the actor's height.
class IsSameFloorBD final : public eng::bt::Conditional {
 public:
  static constexpr float RAY_LENGTH = 10.0f;
  static constexpr float MAX_HEIGHT_GAP = 1.5f;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ActorBTObjectHolderBasic* mObjectHolder = nullptr;
  uint32_t mFloorLayer = 0;
};
