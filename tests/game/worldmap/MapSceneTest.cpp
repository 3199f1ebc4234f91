/*
 * Prepares a small world for the map tests and drives it by hand. SetUp starts from a reset
 * process, loads the built configuration, fills the records in VoManger and installs services that
 * merely count or note their calls. A test then adds buildings and bosses and queues random draws
 * before OpenMap, because the scene is built from those records. After that it taps tiles and
 * steps frames, and reads the outcome from the records, the open dialogs, mSaves and the shared
 * BusLog.
 */
#include "tests/game/worldmap/MapSceneTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureEvent.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFDialogWrap.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapSceneBossInitHelper.h"
#include "game/worldmap/BigMapSceneTouchProxy.h"
#include "game/worldmap/BigMapUtils.h"
#include "game/worldmap/MapScene.h"
#include "game/worldmap/WorldMapComponents.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StepFrames.h"

#include <filesystem>

namespace worldmap_test {

namespace {

std::filesystem::path BuildContent() { return std::filesystem::path(ZS_BINARY_DIR) / "content"; }

// The handlers are plain functions because the bus must be given the same handler again to remove
// it. They reach the log through BusLog::Get, as they carry no state of their own.
void OnError(const std::string& text) { BusLog::Get().errors.push_back(text); }
void OnBossSteps(int steps) { BusLog::Get().bossSteps.push_back(steps); }
void OnDied() { ++BusLog::Get().died; }
void OnTouchOff() { ++BusLog::Get().touchOff; }
void OnTouchOn() { ++BusLog::Get().touchOn; }
void OnBossArrived() { ++BusLog::Get().bossArrived; }

}  // namespace

// This static object outlives the single test, so SetUp has to assign an empty log or counts would
// carry over.
BusLog& BusLog::Get() {
  static BusLog log;
  return log;
}

void BusLog::Listen() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  // Once each, whether or not a scene change dropped them.
  const auto once = [&bus](const char* name, auto handler) {
    // Removing first makes Listen repeatable: after two calls there is still one registration, and
    // one touch-off message adds 1 to the count, not 2.
    bus.RemoveListener(name, handler);
    bus.AddListener(name, handler);
  };
  once(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, &OnError);
  once(NotifyConfig::BOSS_MOVE_DURING_PLAYER_IN_SCENE, &OnBossSteps);
  once(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED, &OnDied);
  once(NotifyConfig::GUI_DISABLE_TOUCH, &OnTouchOff);
  once(NotifyConfig::GUI_ENABLE_TOUCH, &OnTouchOn);
  once(NotifyConfig::BOSS_ARRIVED_AT_PLAYER_SCENE, &OnBossArrived);
}

void MapSceneTest::NewProcess() { eng::ResetProcess(); }

void MapSceneTest::SetUp() {
  // Has to come first: the reset would otherwise throw away the components, tables and records set
  // up below.
  NewProcess();
  eng::Log::SetConsoleEnabled(false);
  mLog.emplace();
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterWorldMapComponents();
  eng::Resources::SetRoot(BuildContent() / "Resources");
  eng::Random::InitState(1);  // the pools shuffle as they load
  const auto error = MetaConfigLoader::LoadAll(MetaConfigLoader::FromFolder(BuildContent() / "bundles" / "gameconfigs"),
                                               QuillframeFacade::I18N());
  ASSERT_FALSE(error) << *error;
  QuillframeFacade::I18N().SwitchLanguage(GlobalConfig::I18N_EN);
  // Installed after the tables are loaded, so the shuffles at load use the seeded source and the
  // scripted queue is left entirely to the test.
  mRandom = &zs::test::ScriptedRandom::Install();
  BusLog::Get() = {};
  // A static flag that an earlier test may have left set; it is cleared so that an introduction
  // can play again.
  BigMapSceneBossInitHelper::isPlayedBossShowTimeCG = false;

  VoManger& data = VoManger::instance();
  data.mapVo = std::make_shared<MapVo>();
  data.mapVo->maxTileX = GlobalConfig::BIG_MAP_TILE_MAX_NUM_X;
  data.mapVo->maxTileY = GlobalConfig::BIG_MAP_TILE_MAX_NUM_Y;
  data.mapVo->player.x = 5;
  data.mapVo->player.y = 5;
  ClearFogAround(5, 5);
  // Day 0 at 06:00, unless a test moves the date before opening the map.
  data.gameVo->date.secondFromStart = 6 * GameDateTime::HOUS_SECOND;
  data.gameVo->date.Recalculate();
  PlayerProperty& property = data.playerVo->property;
  property.maxBlood = property.maxEnergy = property.maxHungry = 100;
  SetPlayer(100, 100, 100);

  WorldMapServices services;
  services.save = [this] { ++mSaves; };
  // Notes which prefab was asked for and reports success without building anything, so no boss
  // object needs to exist.
  services.reCreateBossByVo = [this](eng::GameObject&, const std::shared_ptr<ActorVo>& vo) {
    mRecreated.push_back(vo->prefabID);
    return true;
  };
  WorldMapServices::Install(std::move(services));
  // The scene must be registered by name before OpenMap can load it.
  eng::SceneManager::RegisterScene(MapScene::NAME, &MapScene::Build);
}

void MapSceneTest::TearDown() {
  // The installed services capture this fixture, so they are replaced before it is destroyed.
  WorldMapServices::Install({});
  NewProcess();
  // Released after the reset, so that lines logged while the process state goes away are still
  // captured.
  mLog.reset();
  eng::Log::SetConsoleEnabled(true);
}

// The record returned is the one held by the map, so a test can go on changing it. Neither the
// type nor the tile is checked, and the same tile can be given twice.
std::shared_ptr<BuildingVo> MapSceneTest::AddBuilding(const std::string& type, int x, int y) {
  auto building = std::make_shared<BuildingVo>();
  building->metaBuildingType = type;
  building->x = x;
  building->y = y;
  VoManger::instance().mapVo->allBuildingVoList.push_back(building);
  return building;
}

// Stands for a boss met on an earlier visit: the introduction counts as played, so it does not
// hold up the test. A blood of 0 gives a dead boss.
std::shared_ptr<BigMapActorVo> MapSceneTest::AddBossRecord(const std::string& id, int x, int y, int blood) {
  auto vo = std::make_shared<BigMapActorVo>();
  vo->metaID = id;
  vo->x = x;
  vo->y = y;
  vo->bossVo->blood = blood;
  vo->bossVo->prefabID = id;
  vo->isPlayedShowTimeCG = true;
  VoManger::instance().mapVo->bossList.push_back(vo);
  return vo;
}

void MapSceneTest::ClearFogAround(int x, int y) { VoManger::instance().mapVo->MarkTileAroundNoForgOfWar(x, y); }

BigMapLogicManger& MapSceneTest::OpenMap() {
  // Listens before the load to catch messages sent while the scene opens, and again afterwards
  // because a scene change may drop listeners.
  BusLog::Listen();
  eng::SceneManager::LoadScene(MapScene::NAME);
  Frames(2);  // the load, then the first frame of the scene
  BusLog::Listen();
  // Saves made while opening are discarded, so mSaves counts what the test itself causes.
  mSaves = 0;
  eng::GameObject* object = eng::GameObject::Find("BigMapLogicManger");
  EXPECT_NE(object, nullptr);
  return *object->GetComponent<BigMapLogicManger>();
}

// Hands a release gesture in world units straight to the touch proxy, so the camera's position and
// zoom play no part. The map must be open.
void MapSceneTest::TapWorld(float x, float y) {
  eng::GameObject* object = eng::GameObject::Find("BigMapLogicManger");
  ASSERT_NE(object, nullptr);
  eng::GestureEvent release;
  release.type = eng::GestureType::Release;
  release.worldPosition = {x, y, 0.0f};
  object->GetComponent<BigMapLogicManger>()->touchProxy()->OnTouchRelease(release);
}

void MapSceneTest::TapTile(int x, int y) {
  const eng::Vector3 centre = BigMapUtils::GetTileCenterPos(x, y);
  TapWorld(centre.x, centre.y);
}

void MapSceneTest::Frames(int n) { zs::test::StepFrames(n, STEP); }

// The added 0.5 rounds to the nearest frame. Without it a quotient such as 23.9999 would be cut to
// 23 and lose a frame.
void MapSceneTest::Seconds(double seconds) { Frames(static_cast<int>(seconds / STEP + 0.5)); }

// Looks for the dialog first on the stack by its object's name, then under its "Wrap_" cover for
// dialogs not found there. A cover that is switched off counts as not shown. Null is also the
// answer before any dialog manager exists.
QFDialogBasic* MapSceneTest::FindShown(const std::string& asset) {
  QFDialogManger* manager = QFDialogManger::instance();
  if (!manager) return nullptr;
  for (const auto& handle : manager->GetShowDialogStack()) {
    QFDialogBasic* dialog = handle.get();
    if (dialog && dialog->gameObject().name() == asset) return dialog;
  }
  if (eng::GameObject* cover = eng::GameObject::Find("Canvas/DialogRoot/Wrap_" + asset)) {
    if (!cover->activeSelf()) return nullptr;
    return cover->GetComponentInChildren<QFDialogBasic>();
  }
  return nullptr;
}

std::string MapSceneTest::English(const std::string& key) { return QuillframeFacade::I18N().GetText(key); }

// The order is energy, hunger, blood. Values are written as given and are not held to the maximum
// of 100.
void MapSceneTest::SetPlayer(int energy, int hungry, int blood) {
  PlayerProperty& property = VoManger::instance().playerVo->property;
  property.currentEnergy = energy;
  property.currentHungry = hungry;
  property.currentBlood = blood;
}

// Reads the tile from the record and not from the player's object, which may be between two tiles
// during a walk.
QFIntVector2 MapSceneTest::PlayerTile() {
  const auto& player = VoManger::instance().mapVo->player;
  return {player.x, player.y};
}

}  // namespace worldmap_test
