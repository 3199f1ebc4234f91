#pragma once

#include "engine/bt/Decorator.h"
#include "game/actors/BDConfig.h"

namespace older {

// Runs its child; when the child returns, sends eventKey to its own tree
// (logged with isShowLog) and passes the child's result on.
class SendEventWhenReturn : public eng::bt::Decorator {
 public:
  BDConfig::EVENT eventKey = BDConfig::EVENT::PLAY_ALERT_EFFECT;
  bool isShowLog = false;

  eng::bt::TaskStatus Decorate(eng::bt::TaskStatus status) override;
};

}  // namespace older
