/*
 * Makes a safe house the current building, then loads the finish scene.
 */
#include "game/devtools/DevWelcomeBtn.h"

#include "engine/core/SceneManager.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"

void DevWelcomeBtn::OnClickWelcomeBtn() {
  VoManger::IS_ALREADY_INIT = false;
  if (const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo) {
    for (const std::shared_ptr<BuildingVo>& building : map->allBuildingVoList) {
      // The first match in list order wins; with no match the current building stays as it was,
      // and the scene loads all the same.
      if (building && building->isSetAsSafeHouse) {
        map->currentEnterBuildVo = building;
        break;
      }
    }
  }
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_FINISH);
}
