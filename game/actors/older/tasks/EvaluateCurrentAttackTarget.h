#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/ActorAttributeData.h"
#include "game/actors/older/tasks/TargetSearch.h"

namespace older {

// Picks the attack target: the aim target itself when it is within the
// attack range, else the first target on the way to it within the chase range.
class EvaluateCurrentAttackTarget : public eng::bt::Action, public TargetSearch {
 public:
  eng::bt::Shared<ActorAttributeData> vo;
  eng::bt::Shared<eng::Handle<eng::GameObject>> aimTarget;
  eng::bt::Shared<eng::Handle<eng::GameObject>> attackTarget;


  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
