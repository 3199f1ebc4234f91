/*
 * Sets a scene up once, inside Awake. The player is placed first, then sceneType decides what is
 * built: SCENE and TUTORIAL go through SceneGeneratorFacade, STREET gets zombies only and
 * FINAL_FIGHT nothing. The building record found through VoManger chooses between first generation
 * and rebuild, and also the music. ReadFields has to run earlier, as it supplies the scene root,
 * the start position and the type.
 */
#include "game/scenes/generation/SceneInitLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRig.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFResource.h"
#include "game/scenes/generation/SceneGeneratorFacade.h"
#include "game/scenes/generation/StreetGeneratorFacade.h"
#include "game/scenes/objects/SoundManger.h"

#include <string>

void SceneInitLogic::ReadFields(const eng::PrefabFields& fields) {
  if (eng::GameObject* root = fields.FindObject("sceneRootTrans")) sceneRootTrans = &root->transform();
  if (eng::GameObject* start = fields.FindObject("playerStartPos")) playerStartPos = &start->transform();
  eng::ReadEnum(fields, "sceneType", SCENE_TYPE_NAMES, sceneType);
}

eng::GameObject* SceneInitLogic::InitGameActor() {
  const std::shared_ptr<GameVo>& game = VoManger::instance().gameVo;
  // Without a game record the number falls back to 0, so the path ends in PlayerCharacter_0.
  const std::string path = PLAYER_PREFAB_PREFIX + std::to_string(game ? game->playerCharacterType : 0);
  std::shared_ptr<eng::Prefab> prefab = QFResource::Current().GetRes<eng::Prefab>(path);
  if (!prefab) return nullptr;
  eng::GameObject* player = eng::Instantiate(*prefab);
  if (playerStartPos) player->transform().SetPosition(playerStartPos->position());
  // In the tutorial the camera's targets are left as they are.
  if (sceneType != SCENE_TYPE::TUTORIAL) {
    if (eng::CameraRig* rig = eng::CameraRig::main()) rig->SetTargets({{&player->transform(), 1.0f}}, 0.0f);
  }
  return player;
}

void SceneInitLogic::Awake() {
  InitGameActor();
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  // Borrowed from the map record, which keeps it alive. SceneGeneratorFacade::InitDTO picks up the
  // same record, so the flag set below and the generated data belong to one building.
  BuildingVo* building = map ? map->currentEnterBuildVo.get() : nullptr;
  eng::GameObject* root = sceneRootTrans ? &sceneRootTrans->gameObject() : nullptr;

  switch (sceneType) {
    case SCENE_TYPE::SCENE:
    case SCENE_TYPE::TUTORIAL: {
      if (!building) {
        eng::Log::Error("SceneInitLogic: no current building");
        break;
      }
      SceneGeneratorFacade& generator = SceneGeneratorFacade::instance();
      generator.Initialize(root);
      if (building->isAlreadyGenerate) {
        generator.GenerateBuildingFromVo();
      } else {
        // Kept on the building record, so the next entry takes the rebuild branch and nothing is
        // drawn a second time.
        building->isAlreadyGenerate = true;
        generator.GenerateBuildingFromMeta(MetaSceneGenerate::instance().GetBuildingInfoByID(building->metaBuildingType));
      }
      break;
    }
    case SCENE_TYPE::STREET: {
      StreetGeneratorFacade street;
      street.mSceneRoot = root;
      street.GenerateZombie();
      break;
    }
    case SCENE_TYPE::FINAL_FIGHT:
      break;
  }

  if (SoundManger* sound = SoundManger::instance()) {
    // A missing building record counts as no safe house.
    sound->SwitchBgMusic(building && building->isSetAsSafeHouse ? SoundManger::BG::InGameSafeHouse
                                                                : SoundManger::BG::InGameNormal);
  }
  eng::Destroy(this);
}
