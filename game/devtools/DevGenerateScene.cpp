/*
 * Rebuilds the building under the scene root in timed steps. Generate and ReCreateFromVo both
 * start the Regenerate coroutine, which removes the old roots, waits, creates empty ones, waits
 * again and then runs the scene generator. mIsGenerating turns away further requests while a
 * rebuild runs, so every exit after it is set has to clear it.
 */
#include "game/devtools/DevGenerateScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/generation/SceneGeneratorFacade.h"

namespace {

// Regenerate finds the old roots by these names and creates the new ones under them, so a rebuild
// can remove what the last one made.
constexpr const char* BUILDING_START = "BuildingStart";
constexpr const char* ACTOR_ROOT = "ActorRoot";

BuildingVo* CurrentBuilding() {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  return map ? map->currentEnterBuildVo.get() : nullptr;
}

}  // namespace

void DevGenerateScene::ReadFields(const eng::PrefabFields& fields) {
  // A prefab without this field keeps the default row.
  buildingID = fields.GetString("buildingID", buildingID);
  if (eng::GameObject* root = fields.FindObject("sceneRootTrans")) sceneRootTrans = &root->transform();
}

void DevGenerateScene::Generate() {
  if (mIsGenerating) return;
  StartCoroutine(Regenerate(false));
}

void DevGenerateScene::ReCreateFromVo() {
  if (mIsGenerating) return;
  // Has to come before the coroutine, which destroys the objects that write their state back on
  // this message.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_SCENE_QUIT);
  StartCoroutine(Regenerate(true));
}

eng::Coroutine DevGenerateScene::Regenerate(bool fromVo) {
  // Every building is generated into the current building's record.
  BuildingVo* building = CurrentBuilding();
  // Leaves before the flag is set, so a later click can try again.
  if (!sceneRootTrans || !building) {
    eng::Log::Error("[DEV] DevGenerateScene needs a scene root and a current building");
    co_return;
  }
  mIsGenerating = true;
  for (const char* name : {BUILDING_START, ACTOR_ROOT}) {
    if (eng::Transform* child = sceneRootTrans->Find(name)) eng::Destroy(&child->gameObject());
  }
  // A fresh generation records its objects anew; the old records would
  // otherwise stay beside them and come back twice on a rebuild.
  if (!fromVo) {
    building->allActiveCreateStuffList.clear();
    building->allPassiveCreateStuffList.clear();
  }
  co_await eng::WaitForSeconds{STEP_WAIT};

  // The root may have been destroyed during the wait, so the handle is read again.
  eng::GameObject* root = sceneRootTrans ? &sceneRootTrans->gameObject() : nullptr;
  if (!root) {
    mIsGenerating = false;
    co_return;
  }
  eng::GameObject::Create(BUILDING_START, &root->transform())->transform().SetLocalPosition({BUILDING_START_X, 0.0f, 0.0f});
  eng::GameObject::Create(ACTOR_ROOT, &root->transform());
  co_await eng::WaitForSeconds{STEP_WAIT};

  SceneGeneratorFacade& generator = SceneGeneratorFacade::instance();
  generator.Initialize(root);
  if (fromVo) {
    generator.GenerateBuildingFromVo();
  } else {
    // Looked up again because the current building may have changed during the waits.
    building = CurrentBuilding();
    if (building) building->isAlreadyGenerate = true;
    generator.GenerateBuildingFromMeta(MetaSceneGenerate::instance().GetBuildingInfoByID(buildingID));
  }
  mIsGenerating = false;
}
