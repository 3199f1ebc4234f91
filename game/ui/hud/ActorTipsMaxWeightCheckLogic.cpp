/*
 * Compares the bag's total weight with the player's limit, staying silent in a safe house or
 * without a player.
 */
#include "game/ui/hud/ActorTipsMaxWeightCheckLogic.h"

#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

bool ActorTipsMaxWeightCheckLogic::IsCanShow() {
  VoManger& vo = VoManger::instance();
  if (vo.mapVo && vo.mapVo->currentEnterBuildVo && vo.mapVo->currentEnterBuildVo->isSetAsSafeHouse) return false;
  const PlayerVo* player = vo.playerVo.get();
  if (player == nullptr) return false;
  // With a limit of 40, a bag of 40 leaves 0 and fires.
  return player->property.maxWeight - player->GetBagItemTotalWeight() <= 0;
}
