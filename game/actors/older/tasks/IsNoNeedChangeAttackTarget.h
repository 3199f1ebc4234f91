#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/ActorAttributeData.h"
#include "game/actors/older/tasks/TargetSearch.h"

namespace older {

// Success while the first target on the way to the aim target (within the
// chase range) is still the attack target.
class IsNoNeedChangeAttackTarget : public eng::bt::Conditional, public TargetSearch {
 public:
  eng::bt::Shared<ActorAttributeData> vo;
  eng::bt::Shared<eng::Handle<eng::GameObject>> aimTarget;
  eng::bt::Shared<eng::Handle<eng::GameObject>> attackTarget;


  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
