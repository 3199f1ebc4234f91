#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/AnyShared.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/BDConfig.h"

namespace eng::bt {
class BehaviorTree;
}

namespace older {

// Sends eventKey to the tree of targetGameObject (else its own) with the
// leading arguments that are set. Success.
class SendBDEvent : public eng::bt::Action {
 public:
  eng::bt::Shared<eng::Handle<eng::GameObject>> targetGameObject;
  BDConfig::EVENT eventKey = BDConfig::EVENT::PLAY_ALERT_EFFECT;
  eng::bt::AnyShared argument1;
  eng::bt::AnyShared argument2;
  eng::bt::AnyShared argument3;

  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  eng::Handle<eng::bt::BehaviorTree> mTree;
};

}  // namespace older
