/*
 * Drives the world map from tap to scene change. A tap either opens a building's dialog or gives
 * the player a path, and a path starts a round in which the listed actors move. Actors report back
 * through OnActorRoundLogicFinish, and the last report leads to OnRoundFinish, which loads a scene
 * or frees the map for the next tap. Interruptions stop the actors instead and leave the next step
 * to a dialog or a listener. The actor list, the finish count and mIsDuringRound tie these steps
 * together.
 */
#include "game/worldmap/BigMapLogicManger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFI18NManger.h"
#include "game/worldmap/BigMapActorBasic.h"
#include "game/worldmap/BigMapAskForVotePopHelper.h"
#include "game/worldmap/BigMapDialogueInitHelper.h"
#include "game/worldmap/BigMapPathFindEngine.h"
#include "game/worldmap/BigMapPlayer.h"
#include "game/worldmap/BigMapSceneBossInitHelper.h"
#include "game/worldmap/BigMapSceneTouchProxy.h"
#include "game/worldmap/BigMapUtils.h"
#include "game/worldmap/WorldMapServices.h"

#include <string>

namespace {

void PopDialogWithManager(const char* name, BigMapLogicManger* manager) {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(name, manager);
  } else {
    eng::Log::Error(std::string("[BIGMAP] no dialog manager to open ") + name);
  }
}

// The building travels as a std::shared_ptr<BuildingVo>, the exact type that
// BigMapDialogArgs::Building asks for; another pointer type would read as null there.
void PopBuildingDialog(const char* name, BigMapLogicManger* manager, const std::shared_ptr<BuildingVo>& building) {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(name, manager, building);
  } else {
    eng::Log::Error(std::string("[BIGMAP] no dialog manager to open ") + name);
  }
}

void ShowError(const char* key) {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, QuillframeFacade::I18N().GetText(key));
}

}  // namespace

BigMapLogicManger::BigMapLogicManger() = default;
// Defined here, where the path engine and touch proxy are complete types; the header only declares
// them, and unique_ptr cannot delete an incomplete type.
BigMapLogicManger::~BigMapLogicManger() = default;

void BigMapLogicManger::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("player")) player = fields.FindComponent<BigMapPlayer>("player", "BigMapPlayer");
  if (fields.Has("selectTileFrame")) selectTileFrame = fields.FindObject("selectTileFrame");
}

void BigMapLogicManger::Start() {
  mPathFindEngine = std::make_unique<BigMapPathFindEngine>();
  mTouchProxy = std::make_unique<BigMapSceneTouchProxy>(this);
  mTouchProxy->Initialize();
  // The player goes in before TryToAddBigMapEvent hands the list to the boss helper, which keeps
  // the player first.
  mAllSceneActorList.clear();
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  if (BigMapPlayer* actor = player.get(); actor && map) {
    // This shared_ptr points at the player record inside the map record but shares ownership of
    // the whole map, so the map record lives as long as the actor holds it.
    actor->Initialize(this, std::shared_ptr<BigMapActorVo>(map, &map->player));
    mAllSceneActorList.emplace_back(actor);
  } else {
    eng::Log::Error("[BIGMAP] the map scene has no player or no map record");
  }
  if (const auto& init = WorldMapServices::Get().initializeAdverts) init();
  TryToAddBigMapEvent();
}

void BigMapLogicManger::OnDestroy() {
  if (mTouchProxy) mTouchProxy->Destory();
}

// Lets at most one of the dialogue and the vote request through. The introduction flag is read
// after the boss helper has run, so an introduction it starts there holds back both.
void BigMapLogicManger::TryToAddBigMapEvent() {
  BigMapSceneBossInitHelper::TryToPutBossOnMap(mAllSceneActorList, this);
  if (BigMapSceneBossInitHelper::isPlayedBossShowTimeCG) return;
  if (!BigMapDialogueInitHelper::TryToShowDialogue()) BigMapAskForVotePopHelper::TryToPopAskForVoteDialog();
}

// Sorts a tap by what lies on the tile. Taps during a round or outside the map are dropped before
// the frame moves. A building opens a dialog and does not move the player; its test comes before
// the fog test, so a building under fog can still be looked at. Open ground starts a walk at once.
void BigMapLogicManger::ClickAtEmptyTile(int tileX, int tileY) {
  if (mIsDuringRound || !BigMapUtils::IsTileInMap(tileX, tileY)) return;
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  if (!map) return;
  MoveSelectFrame(tileX, tileY);
  if (std::shared_ptr<BuildingVo> building = map->GetBuildingVoAt(tileX, tileY)) {
    const MetaSceneGenerateBuildingInfo* row = MetaSceneGenerate::instance().GetBuildingInfoByID(building->metaBuildingType);
    using TYPE = MetaSceneGenerateBuildingInfo::BUILDING_TYPE;
    if (row && row->buildingType == TYPE::NPC_BUILDING) {
      PopBuildingDialog(DialogConfig::PREFAB_BIG_MAP_SAFE_HOUSE_BUILDING_INFO_DIALOG, this, building);
    } else if (row && row->buildingType == TYPE::SAFE_HOUSE) {
      eng::Log::Info("Click Safe House");
      PopBuildingDialog(DialogConfig::PREFAB_BIG_MAP_SAFE_HOUSE_BUILDING_INFO_DIALOG, this, building);
    } else if (row && row->ID == FINAL_BOSS_BUILDING_META_ID && !GameLogicUtils::IsCanEnterFinalScene()) {
      ShowError("Error_09");
    } else {
      // Also taken when the building type has no config row, and for the final building once it
      // may be entered.
      PopBuildingDialog(DialogConfig::PREFAB_BIG_MAP_BUILDING_INFO_DIALOG, this, building);
    }
    return;
  }
  if (map->isUnderGrayTile(tileX, tileY)) {
    ShowError("Error_02");
    return;
  }
  BigMapPlayer* actor = player.get();
  if (!actor) return;
  const int steps = actor->SetDestination(tileX, tileY);
  // Tapping the player's own tile gives 0 steps and a failed search gives -1; neither starts a
  // round.
  if (steps >= 1) StartNewRound(steps);
}

// The confirmed counterpart of a tap. Unlike there, 0 steps counts: the player already stands on
// the tile, so the round's end runs directly and enters the building without a walk. A result of
// -1 does nothing.
void BigMapLogicManger::GUIConfirmMoveToTile(QFIntVector2 tile) {
  BigMapPlayer* actor = player.get();
  if (!actor || mIsDuringRound) return;
  const int steps = actor->SetDestination(tile.x, tile.y);
  if (steps > 0) {
    StartNewRound(steps);
  } else if (steps == 0) {
    OnRoundFinish();
  }
}

// Goes straight to the scene of the player's current tile, bypassing OnRoundFinish and its save.
void BigMapLogicManger::GUIConfirmBossChaseOnPlayer() { EnterCurrentTileScene(); }

void BigMapLogicManger::StartNewRound(int roundStep) {
  if (mTouchProxy) mTouchProxy->SetEnable(false);
  mIsDuringRound = true;
  // Must be cleared before the loop, because an actor can report its finish from inside
  // StartRoundLogic.
  mCurrentFinishRoundLogicActorNum = 0;
  // A copy: a boss's round may end at once and the list must not move under us.
  const std::vector<eng::Handle<BigMapActorBasic>> actors = mAllSceneActorList;
  for (const auto& handle : actors) {
    if (BigMapActorBasic* actor = handle.get()) actor->StartRoundLogic(roundStep);
  }
}

void BigMapLogicManger::OnActorRoundLogicFinish() {
  ++mCurrentFinishRoundLogicActorNum;
  // Every list entry has to report once per round. With the player and two bosses, the third
  // report ends the round.
  if (mCurrentFinishRoundLogicActorNum >= static_cast<int>(mAllSceneActorList.size())) OnRoundFinish();
}

// Ends a round by the building under the player's recorded tile. With one there, mIsDuringRound
// and touch stay as they are, so no new move can slip in while the scene changes. Without one, the
// map is opened again.
void BigMapLogicManger::OnRoundFinish() {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  mCurrentFinishRoundLogicActorNum = 0;
  if (map && map->GetBuildingVoAt(map->player.x, map->player.y)) {
    EnterCurrentTileScene();
  } else {
    mIsDuringRound = false;
    if (mTouchProxy) mTouchProxy->SetEnable(true);
    // Runs between rounds, with the count back at 0, so an actor added here joins from the next
    // round.
    BigMapSceneBossInitHelper::TryToPutBossOnMap(mAllSceneActorList, this);
  }
  WorldMapServices::Save();
}

void BigMapLogicManger::StopAllActor() {
  // Walks the list itself, not a copy, so StopRound must not add or remove actors.
  for (const auto& handle : mAllSceneActorList) {
    if (BigMapActorBasic* actor = handle.get()) actor->StopRound();
  }
}

// Called from the player's walk while its tween is updating. mIsDuringRound stays true, so later
// taps and confirmed moves are refused.
void BigMapLogicManger::OnPlayerDiedOnRoad() {
  StopAllActor();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED);
}

void BigMapLogicManger::OnPlayerWantEnterStreet() {
  StopAllActor();
  PopDialogWithManager(DialogConfig::PREFAB_START_STREET_FIGHT_DIALOG, this);
}

void BigMapLogicManger::OnBossChaseOnPlayer() {
  StopAllActor();
  PopDialogWithManager(DialogConfig::PREFAB_BOSS_CHASE_ON_DIALOG, this);
}

void BigMapLogicManger::MoveSelectFrame(int x, int y) {
  if (eng::GameObject* frame = selectTileFrame.get()) {
    frame->SetActive(true);
    frame->transform().SetLocalPosition(BigMapUtils::GetTileCenterPos(x, y));
  }
}

// Chooses the scene by the player's recorded tile. The final building falls through to the street
// scene when it may not be entered yet.
void BigMapLogicManger::EnterCurrentTileScene() {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  std::shared_ptr<BuildingVo> building = map ? map->GetBuildingVoAt(map->player.x, map->player.y) : nullptr;
  if (building && building->metaBuildingType != FINAL_BOSS_BUILDING_META_ID) {
    DoEnterBuilding(building);
  } else if (building && GameLogicUtils::IsCanEnterFinalScene()) {
    DoEnterFinalBoss();
  } else {
    DoEnterStreet();
  }
}

void BigMapLogicManger::DoEnterBuilding(const std::shared_ptr<BuildingVo>& vo) {
  VoManger::instance().blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::GAME_NORMAL;
  // The scene type and the building are set before the load, so they are in place when the next
  // scene starts. Both records must exist here.
  VoManger::instance().mapVo->currentEnterBuildVo = vo;
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
}

void BigMapLogicManger::DoEnterStreet() {
  VoManger::instance().blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::STREET;
  // The street has no building on the map, so a fresh record of type "Street" stands in for one.
  auto street = std::make_shared<BuildingVo>();
  street->metaBuildingType = "Street";
  VoManger::instance().mapVo->currentEnterBuildVo = std::move(street);
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
}

void BigMapLogicManger::DoEnterFinalBoss() {
  VoManger::instance().blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::FINAL_BOSS;
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
}
