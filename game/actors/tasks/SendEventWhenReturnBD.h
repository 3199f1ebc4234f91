#pragma once

#include "engine/bt/Decorator.h"
#include "game/actors/BDConfig.h"

// Runs its child once; when the child's result is handed up, sends the tree
// event eventKey without arguments (and on the bus with isSendNotify). The
// result passes through unchanged.
class SendEventWhenReturnBD : public eng::bt::Decorator {
 public:
  BDConfig::EVENT eventKey = BDConfig::EVENT::PLAY_ALERT_EFFECT;
  bool isSendNotify = false;

  // The child's last result; Inactive again once the decorator ends.
  eng::bt::TaskStatus executionStatus = eng::bt::TaskStatus::Inactive;

  void OnChildExecuted(eng::bt::TaskStatus status) override { executionStatus = status; }
  eng::bt::TaskStatus Decorate(eng::bt::TaskStatus status) override;
  void OnEnd() override { executionStatus = eng::bt::TaskStatus::Inactive; }
};
