/*
 * Tests one player stat, chosen at construction, against a fixed share of its maximum, reading it
 * afresh from the current player on each check.
 */
#include "game/ui/hud/ActorTipsPlayerPropertyCheckLogic.h"

#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

#include <utility>

ActorTipsPlayerPropertyCheckLogic::ActorTipsPlayerPropertyCheckLogic(PlayerProperty::PROPERTY_TYPE type,
                                                                     std::string i18nKey, float showGapTime,
                                                                     float checkGapTime)
    : ActorTipsCheckLogicBasic(std::move(i18nKey), showGapTime, checkGapTime), mType(type) {}

// Without a player the rule stays quiet. With a maximum of 100, a value of 30 fires and 31 does
// not.
bool ActorTipsPlayerPropertyCheckLogic::IsCanShow() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  if (player == nullptr) return false;
  const PlayerProperty& p = player->property;
  return static_cast<float>(p.GetMaxValue(mType)) * UNDER_MAX_VALUE_PERCENT >= static_cast<float>(p.GetCurrentValue(mType));
}
