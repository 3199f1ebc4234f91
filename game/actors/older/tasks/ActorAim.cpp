/*
 * Picks the x to head for; a live target object wins over the point, whatever the type says.
 */
#include "game/actors/older/tasks/ActorAim.h"

#include "engine/core/Transform.h"

namespace older {

std::optional<float> AimX(BDConfig::AIM_TYPE type, const eng::Handle<eng::GameObject>& target, eng::Vector2 point) {
  if (const eng::GameObject* object = target.get()) return object->transform().position().x;
  if (type == BDConfig::AIM_TYPE::TARGET) return std::nullopt;
  return point.x;
}

}  // namespace older
