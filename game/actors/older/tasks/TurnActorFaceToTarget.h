#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/actors/ActorAttributeData.h"
#include "game/actors/BDConfig.h"

namespace older {

// Turns the actor (targetGameObject, else the tree's object) towards the
// target object or point without moving it. Success.
class TurnActorFaceToTarget : public eng::bt::Action {
 public:
  eng::bt::Shared<eng::Handle<eng::GameObject>> targetGameObject;
  BDConfig::AIM_TYPE aimType = BDConfig::AIM_TYPE::TARGET;
  eng::bt::Shared<eng::Handle<eng::GameObject>> target;
  eng::bt::Shared<eng::Vector2> targetPosV2;
  eng::bt::Shared<ActorAttributeData> vo;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
