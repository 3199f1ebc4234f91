/*
 * Turns layer names and tag lists into one search call. Towards picks a horizontal direction and
 * goes through Along, which rebuilds the mask on each call.
 */
#include "game/actors/older/tasks/TargetSearch.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace older {

uint32_t TargetSearch::Mask() const {
  uint32_t mask = 0;
  for (const std::string& name : searchLayer) {
    const int layer = eng::LayerMask::NameToLayer(name);
    // A negative layer is skipped, since shifting by it would be undefined. Layers 3 and 8 give 8
    // + 256 = 264.
    if (layer >= 0) mask |= 1u << static_cast<unsigned>(layer);
  }
  return mask;
}

eng::GameObject* TargetSearch::Along(const eng::Transform& self, eng::Vector2 direction, float range,
                                     bool bothDirections, bool onlyFirst) const {
  return BDUtils::FindFirstAttackableTarget(self, direction, range, bothDirections, Mask(), actorTagList,
                                            obstacleTagList, onlyFirst);
}

eng::GameObject* TargetSearch::Towards(const eng::Transform& self, const eng::GameObject& target, float range) const {
  // An equal x searches to the left.
  const bool right = target.transform().position().x - self.position().x > 0.0f;
  return Along(self, eng::Vector2{right ? 1.0f : -1.0f, 0.0f}, range, false, false);
}

}  // namespace older
