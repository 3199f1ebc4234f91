/*
 * Tests the bullet count for exactly 0, so missing attributes and negative counts both give
 * Success.
 */
#include "game/actors/older/tasks/IsHaveBullet.h"

#include "game/actors/older/OlderTreeTypes.h"

namespace older {

eng::bt::TaskStatus IsHaveBullet::OnUpdate() {
  const ActorAttributeData* data = vo.Get();
  return data != nullptr && data->bulletNum == 0 ? eng::bt::TaskStatus::Failure : eng::bt::TaskStatus::Success;
}

}  // namespace older
