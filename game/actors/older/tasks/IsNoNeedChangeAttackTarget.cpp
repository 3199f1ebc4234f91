/*
 * Repeats the search towards the aim target and compares the result with the current attack
 * target.
 */
#include "game/actors/older/tasks/IsNoNeedChangeAttackTarget.h"

#include "game/actors/older/OlderTreeTypes.h"

namespace older {

eng::bt::TaskStatus IsNoNeedChangeAttackTarget::OnUpdate() {
  eng::GameObject* attack = attackTarget.Value().get();
  eng::GameObject* aim = aimTarget.Value().get();
  // Without this check, a search that finds nothing would equal a null attack target and give
  // Success.
  if (attack == nullptr || aim == nullptr) return eng::bt::TaskStatus::Failure;
  eng::GameObject* first = Towards(transform(), *aim, vo.Value().chaseRange);
  return first == attack ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}

}  // namespace older
