/*
 * Casts horizontal rays from the actor and writes the first object tagged "Lift" into the current
 * command, which is shared with the holder, so the target outlives this task's update.
 */
#include "game/actors/tasks/zombie/ZombieSetLiftAsMoveTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/GlobalConfig.h"

void ZombieSetLiftAsMoveTarget::OnAwake() {
  mZombieObjectHolder = GetComponent<ZombieObjectHolder>();
  mLiftCheckLayer = eng::LayerMask::GetMask({GlobalConfig::LAYER_SPECIAL});
}

eng::bt::TaskStatus ZombieSetLiftAsMoveTarget::OnUpdate() {
  auto command = ZombieTaskUtils::Command(mZombieObjectHolder);
  // Tested before the rays, because without a command there is nowhere to store the lift.
  if (!command) return eng::bt::TaskStatus::Failure;
  const eng::Vector3 own = transform().position();
  // The right side wins even if a lift on the left is nearer: with one 8 units to the right and
  // one 2 units to the left, the right one is taken.
  for (float dirX : {1.0f, -1.0f}) {
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll({own.x, own.y + RAY_HEIGHT}, {dirX, 0.0f},
                                                                   eng::Physics2D::Infinity, mLiftCheckLayer)) {
      eng::Collider2D* collider = hit.collider();
      // The layer can hold other objects too, so the tag decides and the search goes on past them.
      if (collider != nullptr && collider->gameObject().CompareTag("Lift")) {
        command->currentMoveToTarget = &collider->gameObject();
        return eng::bt::TaskStatus::Success;
      }
    }
  }
  return eng::bt::TaskStatus::Failure;
}
