#pragma once

#include "game/data/records/PlayerProperty.h"
#include "game/ui/hud/ActorTipsCheckLogicBasic.h"

// Fires while one of the player's stats is at 30 % of its maximum or below.
class ActorTipsPlayerPropertyCheckLogic : public ActorTipsCheckLogicBasic {
 public:
  static constexpr float UNDER_MAX_VALUE_PERCENT = 0.3f;

  ActorTipsPlayerPropertyCheckLogic(PlayerProperty::PROPERTY_TYPE type, std::string i18nKey, float showGapTime,
                                    float checkGapTime);

 protected:
  bool IsCanShow() override;

 private:
  PlayerProperty::PROPERTY_TYPE mType;
};
