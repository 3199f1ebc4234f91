/*
 * Fills the map scene when it starts. Each building record is matched to its config row, the row
 * names the icon prefab, and the icon's component is given the record. Music and saving follow,
 * whether or not there is a map record.
 */
#include "game/worldmap/BigMapStartHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SoundManger.h"
#include "game/worldmap/BigMapBuildingIconBasic.h"
#include "game/worldmap/WorldMapServices.h"

void BigMapStartHelper::ReadFields(const eng::PrefabFields& fields) {
  // Start uses this as the parent of the icons, so the fields must be read before it runs.
  if (eng::GameObject* root = fields.FindObject("sceneRoot")) sceneRoot = &root->transform();
}

void BigMapStartHelper::Start() {
  if (const auto& map = VoManger::instance().mapVo) {
    for (const std::shared_ptr<BuildingVo>& building : map->allBuildingVoList) {
      if (!building) continue;
      const MetaSceneGenerateBuildingInfo* row = MetaSceneGenerate::instance().GetBuildingInfoByID(building->metaBuildingType);
      // A building without a row or a loadable prefab is passed over quietly, and the loop goes on
      // with the next one.
      if (!row) continue;
      const std::string path = BUILDING_FOLDER + row->prefab;
      std::shared_ptr<eng::Prefab> prefab = QuillframeFacade::RES().GetRes<eng::Prefab>(path);
      if (!prefab) continue;
      eng::GameObject* icon = eng::Instantiate(*prefab, sceneRoot.get());
      // The icon component may sit on a child of the prefab, not just on its root.
      auto* component = icon ? icon->GetComponentInChildren<BigMapBuildingIconBasic>(true) : nullptr;
      if (!component) {
        eng::Log::Error("[BIGMAP] building icon " + path + " has no icon component");
        continue;
      }
      // Hands over the shared record itself, not a copy, so the icon and the map's list refer to
      // the same building.
      component->Initialize(building);
    }
  }
  if (SoundManger* sound = SoundManger::instance()) sound->SwitchBgMusic(SoundManger::BG::BigMap);
  WorldMapServices::Save();
}
