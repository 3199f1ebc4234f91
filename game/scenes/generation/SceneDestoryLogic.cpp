/*
 * Recalculates the entered building's discovered rate on destruction, and does nothing without a
 * map or entered building.
 */
#include "game/scenes/generation/SceneDestoryLogic.h"

#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"

void SceneDestoryLogic::OnDestroy() {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  if (map && map->currentEnterBuildVo) map->currentEnterBuildVo->CalculateDiscoveredRate();
}
