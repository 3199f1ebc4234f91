#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/AnyShared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/BDConfig.h"

// Sends the tree event eventKey with the values of argument1..3 (up to the
// first empty one) to its own tree and, with isSendNotify, on the bus too.
// Always Success.
class SendEventBD : public eng::bt::Action {
 public:
  BDConfig::EVENT eventKey = BDConfig::EVENT::PLAY_ALERT_EFFECT;
  bool isSendNotify = false;
  eng::bt::AnyShared argument1;
  eng::bt::AnyShared argument2;
  eng::bt::AnyShared argument3;
  eng::Handle<eng::GameObject> self;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;
};
