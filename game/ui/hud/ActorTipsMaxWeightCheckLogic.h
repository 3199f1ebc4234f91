#pragma once

#include "game/ui/hud/ActorTipsCheckLogicBasic.h"

// Fires while the bag weighs as much as the player can carry or more,
// except in the safe house.
class ActorTipsMaxWeightCheckLogic : public ActorTipsCheckLogicBasic {
 public:
  using ActorTipsCheckLogicBasic::ActorTipsCheckLogicBasic;

 protected:
  bool IsCanShow() override;
};
