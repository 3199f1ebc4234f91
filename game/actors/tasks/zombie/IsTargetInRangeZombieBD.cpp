/*
 * Resolves the target through ZombieTaskUtils and tests its horizontal distance against the range
 * picked by rangeType. Height plays no part, so a target on another floor can be in range.
 */
#include "game/actors/tasks/zombie/IsTargetInRangeZombieBD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaActorAttributeData.h"

#include <cmath>

using eng::bt::TaskStatus;

void IsTargetInRangeZombieBD::OnAwake() { mZombieObjectHolder = GetComponent<ZombieObjectHolder>(); }

TaskStatus IsTargetInRangeZombieBD::OnUpdate() {
  eng::GameObject* t = ZombieTaskUtils::Target(mZombieObjectHolder, targetType);
  if (t == nullptr) return TaskStatus::Failure;
  const auto* row = mZombieObjectHolder->metaActorProperty;
  const float dx = t->transform().position().x - transform().position().x;
  bool in = false;
  switch (rangeType) {
    // A missing row also means no limit, so the target passes at whatever distance.
    case BDConfig::ZOMBIE_RANGE_TYPE::CHASE:
      in = row == nullptr || row->chaseRange <= 0.0f || std::fabs(dx) <= row->chaseRange;
      break;
    // One-sided: facing right with a range of 2, dx 1.5 passes and dx -1.5 fails. Without a row
    // the range is 0, so only a target at exactly the same x passes.
    case BDConfig::ZOMBIE_RANGE_TYPE::ATTACK: {
      const float range = row != nullptr ? row->attackRange : 0.0f;
      in = ZombieTaskUtils::FaceSign(*mZombieObjectHolder) > 0.0f ? (dx >= 0.0f && dx <= range)
                                                                   : (dx <= 0.0f && -dx <= range);
      break;
    }
    case BDConfig::ZOMBIE_RANGE_TYPE::NEAR_BODY:
      in = std::fabs(dx) <= NEAR_BODY_RANGE;
      break;
  }
  return in ? TaskStatus::Success : TaskStatus::Failure;
}
