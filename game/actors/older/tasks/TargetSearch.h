#pragma once

#include "engine/core/Vector2.h"
#include "game/actors/BDUtils.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace older {

// Base of the targeting tasks: the ray search fields the older targeting tasks share: layer names and the
// tags of targets and of what blocks the way.
struct TargetSearch {
  std::vector<std::string> searchLayer;
  BDUtils::TagList actorTagList;
  BDUtils::TagList obstacleTagList;

  // Forward only, towards the target's side of self.
  eng::GameObject* Towards(const eng::Transform& self, const eng::GameObject& target, float range) const;
  eng::GameObject* Along(const eng::Transform& self, eng::Vector2 direction, float range, bool bothDirections,
                         bool onlyFirst) const;
  uint32_t Mask() const;
};

}  // namespace older
