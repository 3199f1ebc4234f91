/*
 * Moves the safe house to the building the player is in when asked by broadcast, then announces
 * the change.
 */
#include "game/scenes/flow/GameScenLogicMediator.h"

#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void GameScenLogicMediator::RegisterEvent() {
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CALL_TO_MOVE_SAFE_HOUSE, this,
                                         &GameScenLogicMediator::OnReceiveMoveSafeHouse);
}

void GameScenLogicMediator::OnReceiveMoveSafeHouse() {
  MapVo& map = *VoManger::instance().mapVo;
  // Clearing all flags first keeps at most one safe house, which EnterSafeHouse relies on as it
  // takes the first.
  for (const auto& building : map.allBuildingVoList) {
    if (building) building->isSetAsSafeHouse = false;
  }
  if (map.currentEnterBuildVo) map.currentEnterBuildVo->isSetAsSafeHouse = true;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BUILDING_VO_SAFE_HOUSE_CHANGE);
}
