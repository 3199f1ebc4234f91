/*
 * Runs the generation steps in order over one shared SceneGenDTO, which carries the size, tile
 * arrays, scene roots and building record from step to step. Initialize must come first for each
 * scene, as it ties that data to the scene and the current building; then GenerateBuildingFromMeta
 * or GenerateBuildingFromVo does the work. Both call SetDTOInfo before the first step, so the
 * steps start with the size set and the tile arrays cleared.
 */
#include "game/scenes/generation/SceneGeneratorFacade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Transform.h"
#include "game/data/config/MetaBuildingTemplateConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/scenes/generation/SceneGenDoors.h"
#include "game/scenes/generation/SceneGenEndPos.h"
#include "game/scenes/generation/SceneGenFromVo.h"
#include "game/scenes/generation/SceneGenRooms.h"
#include "game/scenes/generation/SceneGenStairs.h"
#include "game/scenes/generation/SceneGenZombieAndMissionItem.h"

#include <string>

std::unique_ptr<SceneGeneratorFacade> SceneGeneratorFacade::mInstance;

SceneGeneratorFacade& SceneGeneratorFacade::instance() {
  if (!mInstance) {
    static eng::ProcessResetHook processReset(&SceneGeneratorFacade::ResetInstance);
    // The hook is constructed once, but Arm runs for every new instance, including one made after
    // ResetInstance.
    processReset.Arm();
    mInstance.reset(new SceneGeneratorFacade());
  }
  return *mInstance;
}

void SceneGeneratorFacade::ResetInstance() { mInstance.reset(); }

SceneGeneratorFacade::SceneGeneratorFacade() : mDTO(std::make_shared<SceneGenDTO>()) { InitSubGen(); }
// Defined here, where the step types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete.
SceneGeneratorFacade::~SceneGeneratorFacade() = default;

void SceneGeneratorFacade::Initialize(eng::GameObject* sceneRoot) {
  InitDTO(sceneRoot);
  // The old steps were given the previous mDTO, so new ones are made once it has been replaced.
  InitSubGen();
}

void SceneGeneratorFacade::InitDTO(eng::GameObject* sceneRoot) {
  mDTO = std::make_shared<SceneGenDTO>();
  mDTO->sceneRoot = sceneRoot;
  if (sceneRoot) {
    mDTO->roomRootTrans = sceneRoot->transform().Find("BuildingStart");
    mDTO->actorRootTrans = sceneRoot->transform().Find("ActorRoot");
  }
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  // Shared with the map, not copied: the size that SetDTOInfo writes lands in the building's own
  // record, where GenerateBuildingFromVo reads it on a later visit.
  mDTO->vo = map ? map->currentEnterBuildVo : nullptr;
}

void SceneGeneratorFacade::InitSubGen() {
  mEnviromentGen = std::make_unique<SceneGenEndPos>();
  mStairGen = std::make_unique<SceneGenStairs>();
  mRoomsGen = std::make_unique<SceneGenRooms>();
  mDoorGen = std::make_unique<SceneGenDoors>();
  mVoGen = std::make_unique<SceneGenFromVo>();
  mZombieGen = std::make_unique<SceneGenZombieAndMissionItem>();
  for (SceneGenBasic* step : std::initializer_list<SceneGenBasic*>{mEnviromentGen.get(), mStairGen.get(), mRoomsGen.get(),
                                                                   mDoorGen.get(), mVoGen.get(), mZombieGen.get()}) {
    step->SetDTO(mDTO);
    step->Initialize();
  }
}

void SceneGeneratorFacade::SetDTOInfo(int32_t width, int32_t height, int32_t enemyValue) {
  mDTO->tileXNum = width;
  mDTO->tileYNum = height;
  if (mDTO->vo) {
    mDTO->vo->tileXNum = width;
    mDTO->vo->tileYNum = height;
    mDTO->vo->enemyValue = enemyValue;
  }
  // One entry per tile, so 4 by 3 gives 12, and a size below 1 gives none. Widening before the
  // product avoids int32_t overflow.
  const size_t count = width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
  mDTO->tileBlockArray.assign(count, false);
  mDTO->tileRoomReferenceArray.assign(count, nullptr);
}

void SceneGeneratorFacade::GenerateBuildingFromMeta(const MetaSceneGenerateBuildingInfo* info) {
  // Stored before the null check, so a null row also replaces an earlier one and
  // GetLightWorkingPrecent then gives 0.
  mDTO->metaBuildingInfo = info;
  if (!info) {
    eng::Log::Error("GenerateBuildingFromMeta: no building row");
    return;
  }
  const MetaSceneGenerateBuildingTemplateInfo* drawn = info->GetRandomBuildingTemplate();
  if (!drawn) return;
  if (drawn->IsRandom()) {
    // Starting at -1 makes a size that is left unset fail the check below.
    int32_t width = -1;
    int32_t height = -1;
    drawn->GetRandomTypeBuildingSize(width, height);
    if (width < 1 || height < 1) {
      eng::Log::Error("Building " + info->ID + " has a random size below 1: " + drawn->key);
      return;
    }
    SetDTOInfo(width, height, drawn->enemyValue);
    GenerateBuildingWithFullRandom();
    return;
  }
  const MetaBuildingTemplate* plan = MetaBuildingTemplateConfig::instance().GetBuildingTemplate(drawn->key);
  if (!plan) return;
  if (plan->width < 1 || plan->height < 1) {
    eng::Log::Error("Building plan " + plan->name + " has a size below 1");
    return;
  }
  SetDTOInfo(plan->width, plan->height, drawn->enemyValue);
  GenerateBuildingWithTemplete(plan);
}

void SceneGeneratorFacade::GenerateBuildingWithFullRandom() {
  mEnviromentGen->Generate();
  // The lift column goes in before the rooms step, since its Generate picks a column without
  // looking for a free one.
  mStairGen->Generate();
  // Clears a plan left by an earlier GenerateBuildingWithTemplete on the same steps.
  mRoomsGen->mBuildingTemplate = nullptr;
  mRoomsGen->Generate();
  mDoorGen->Generate();
  mZombieGen->Generate();
}

void SceneGeneratorFacade::GenerateBuildingWithTemplete(const MetaBuildingTemplate* buildingTemplate) {
  mEnviromentGen->Generate();
  mRoomsGen->mBuildingTemplate = buildingTemplate;
  mRoomsGen->Generate();
  mDoorGen->Generate();
  // Searches the children already under the room root, so it has to follow the rooms step.
  mStairGen->FindAndInitStairs();
  mZombieGen->Generate();
}

void SceneGeneratorFacade::GenerateBuildingFromVo() {
  if (!mDTO->vo) {
    eng::Log::Error("GenerateBuildingFromVo: no current building");
    return;
  }
  const BuildingVo& vo = *mDTO->vo;
  mDTO->metaBuildingInfo = MetaSceneGenerate::instance().GetBuildingInfoByID(vo.metaBuildingType);
  SetDTOInfo(vo.tileXNum, vo.tileYNum, vo.enemyValue);
  mEnviromentGen->Generate();
  mVoGen->Generate();
  // The lift array belongs to this run's mDTO, so the rebuilt lifts need linking again.
  mStairGen->FindAndInitStairs();
}

int32_t SceneGeneratorFacade::GetLightWorkingPrecent() const {
  return mDTO && mDTO->metaBuildingInfo ? mDTO->metaBuildingInfo->openLightPrecent : 0;
}
