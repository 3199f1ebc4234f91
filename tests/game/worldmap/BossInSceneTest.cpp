// Map bosses that keep walking while the player is inside a scene.
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/scenes/objects/SoundComponents.h"
#include "game/scenes/objects/SoundManger.h"
#include "game/worldmap/BossInMapInitAndChaseLogic.h"
#include "tests/game/worldmap/MapSceneTest.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StepFrames.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using worldmap_test::BusLog;
using worldmap_test::MapSceneTest;

namespace {

// A building scene with two boss entry points and the boss logic.
BossInMapInitAndChaseLogic* OpenBuilding() {
  // The lambda builds the scene's objects when the scene is loaded, so nothing exists until
  // LoadScene below.
  eng::SceneManager::RegisterScene("BossScene", [](eng::Scene&) {
    auto* root = eng::GameObject::Create("BossLogic");
    auto* first = eng::GameObject::Create("Entry0", &root->transform());
    first->transform().SetPosition({3.0f, 1.0f, 0.0f});
    auto* second = eng::GameObject::Create("Entry1", &root->transform());
    second->transform().SetPosition({9.0f, 1.0f, 0.0f});
    auto* logic = root->AddComponent<BossInMapInitAndChaseLogic>();
    // Array order is the entry point's index: a drawn 0 means (3, 1, 0), a drawn 1 means (9, 1,
    // 0).
    logic->bossStartPosArray = {&first->transform(), &second->transform()};
    if (auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Sound/SoundManger")) eng::Instantiate(*prefab);
  });
  eng::SceneManager::LoadScene("BossScene");
  // Callers read the agents as soon as this returns, so the logic gets two frames to set itself up
  // first.
  zs::test::StepFrames(2, MapSceneTest::STEP);
  return eng::GameObject::Find("BossLogic")->GetComponent<BossInMapInitAndChaseLogic>();
}

// Until the bosses' own templates ship, a map icon stands in for the boss.
void StandInBossTemplates() {
  // Starts from a new table, so that B005 resolves to the icon prefab given here.
  MetaPrefabPath::ResetInstance();
  MetaPrefabPath::instance().Initialize(R"({"PrefabPath": {"B005": "Prefab/BigMap/Boss/BigMapBossIcon_B005"}})");
}

// Moves the game date only. The logic's ticks run on scaled time, which the tests pass separately
// with Seconds().
void PassGameHours(int hours) { VoManger::instance().gameVo->date.AddSecond(hours * GameDateTime::HOUS_SECOND); }

}  // namespace

TEST_F(MapSceneTest, ABossNineStepsAwayCountsDownAndArrivesAfterFiveGameHoursOnce) {
  // The boss starts at (14, 5) and the player stands at (5, 5), so it has 14 - 5 = 9 steps to go.
  // Its path lists 10 tiles because both ends are included.
  auto record = AddBossRecord("B005", 14, 5, 480);
  AddBossRecord("B003", 1, 1, 0);  // dead: no agent
  eng::RecordingAudioBackend::Install();
  RegisterSoundComponents();
  mRandom->QueueInt(0);  // entry point of the living boss, drawn from [0, 1)
  StandInBossTemplates();
  BusLog::Listen();
  BossInMapInitAndChaseLogic* logic = OpenBuilding();
  BusLog::Listen();
  ASSERT_EQ(logic->agents().size(), 1u);
  EXPECT_EQ(logic->agents()[0].pathResult().paths.size(), 10u);

  // The first tick comes after 5 s of scaled time, within the first game hour.
  Seconds(5.05);
  EXPECT_EQ(BusLog::Get().bossSteps, std::vector<int>({9}));
  // Each round adds one game hour and then one tick, and an hour is worth two steps: 9, 7, 5, 3,
  // 1. The fifth hour has a single step left, so the count stops at 0 and the boss arrives. The
  // sixth round must add neither a step nor a second arrival.
  for (int tick = 1; tick <= 6; ++tick) {
    PassGameHours(1);
    Seconds(5.0);
  }
  EXPECT_EQ(BusLog::Get().bossSteps, std::vector<int>({9, 7, 5, 3, 1, 0})) << "no more steps once it has arrived";
  EXPECT_EQ(BusLog::Get().bossArrived, 1);
  ASSERT_EQ(mRecreated, std::vector<std::string>({"B005"})) << mLog->Dump();
  EXPECT_EQ(record->bossVo->posV3, eng::Vector3(3.0f, 1.0f, 0.0f)) << "entry point 0";
  EXPECT_EQ(record->bossVo->localScaleV3, eng::Vector3(1.0f, 1.0f, 1.0f));
  ASSERT_NE(SoundManger::instance(), nullptr);
  EXPECT_EQ(SoundManger::instance()->mCurrentBgMusic, SoundManger::BG::InGameBoss);

  // Saved and read back, the boss stands on the player's tile.
  const MapVo::Json saved = VoManger::instance().mapVo->ToJsonObject();
  MapVo reread;
  reread.FromJsonObject(saved);
  ASSERT_EQ(reread.bossList.size(), 2u);
  // Index 0 is B005, added first, and its x has gone from 14 to 5. The dead B003 is saved as well,
  // hence two entries.
  EXPECT_EQ(reread.bossList[0]->x, 5);
  EXPECT_EQ(reread.bossList[0]->y, 5);
}

TEST_F(MapSceneTest, ABossThatCaughtThePlayerOnTheMapEntersAtTheFirstTick) {
  // Boss and player share tile (5, 5), so no steps are left from the start.
  AddBossRecord("B005", 5, 5, 480);
  mRandom->QueueInt(0);
  StandInBossTemplates();
  BusLog::Listen();
  OpenBuilding();
  BusLog::Listen();
  // 4.9 s stops just short of the 5 s tick; the next 0.2 s crosses it. Being on the player's tile
  // is therefore not enough to enter before a tick.
  Seconds(4.9);
  EXPECT_EQ(BusLog::Get().bossArrived, 0);
  Seconds(0.2);
  // The step count of 0 is still reported once, together with the arrival.
  EXPECT_EQ(BusLog::Get().bossSteps, std::vector<int>({0}));
  EXPECT_EQ(BusLog::Get().bossArrived, 1);
  EXPECT_EQ(mRecreated.size(), 1u);
}
