// Map bosses: waking by day, the introduction, sleep, the chase.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRig.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaActorInfo.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/framework/QFDialogBasic.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/data/records/VoManger.h"
#include "game/worldmap/BigMapActorBasic.h"
#include "game/worldmap/BigMapBoss.h"
#include "game/worldmap/BigMapBossShowTime.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapSceneBossInitHelper.h"
#include "tests/game/worldmap/MapSceneTest.h"
#include "tests/support/ScriptedRandom.h"

#include <memory>
#include <string>

using worldmap_test::BusLog;
using worldmap_test::MapSceneTest;

namespace {

// Queued as the scripted integer draw for a step of a walk. A walk of n tiles is given n - 1 of
// them, none for the goal tile: four for the five tiles from (5, 5) to (10, 5), one for the two
// tiles to (7, 5).
constexpr int NO_ENCOUNTER = 50;

// Puts the clock at 06:00 of the given day and lets Recalculate refresh what the date derives from
// the raw seconds. Call it before OpenMap, because the bosses due on that day are made while the
// map opens.
void SetDay(int day) {
  GameDateTime& date = VoManger::instance().gameVo->date;
  date.secondFromStart = day * GameDateTime::DAY_SECOND + 6 * GameDateTime::HOUS_SECOND;
  date.Recalculate();
}

// The actor list also holds actors that are not bosses, so the cast filters them out. Null means
// the boss has no actor in the scene, although its record may still be in bossList, as with a dead
// one.
BigMapBoss* FindBoss(BigMapLogicManger& manager, const std::string& id) {
  for (const auto& handle : manager.allSceneActorList()) {
    auto* boss = dynamic_cast<BigMapBoss*>(handle.get());
    if (boss && boss->Vo()->metaID == id) return boss;
  }
  return nullptr;
}

// Counts the introductions under the manager; a missing manager counts as 0. One is expected at
// most, even when several bosses wake together.
int ShowTimes() {
  int n = 0;
  for (eng::GameObject* root : {eng::GameObject::Find("BigMapLogicManger")}) {
    if (root) n += static_cast<int>(root->GetComponentsInChildren<BigMapBossShowTime>(true).size());
  }
  return n;
}

// Gives null unless the rig follows exactly one target, so comparing the result with a transform
// also proves that nothing else shares the camera.
eng::Transform* CameraTarget() {
  eng::CameraRig* rig = eng::CameraRig::main();
  if (!rig || rig->targets().size() != 1) return nullptr;
  return rig->targets()[0].transform.get();
}

}  // namespace

TEST_F(MapSceneTest, OnDaySixNoBossComes) {
  // The list holds one actor even when bossList is empty, so a size of 1 is how these tests
  // recognise a map without bosses.
  SetDay(6);
  BigMapLogicManger& manager = OpenMap();
  EXPECT_EQ(manager.allSceneActorList().size(), 1u);
  EXPECT_TRUE(VoManger::instance().mapVo->bossList.empty());
}

TEST_F(MapSceneTest, OnDaySevenTheBruteWakesOnTheDrawnTileWithItsIntroductionThenStaysIntroduced) {
  SetDay(7);
  // The tile is drawn while the map opens, x first and then y, so both values must be queued
  // before OpenMap.
  mRandom->QueueInt(12);
  mRandom->QueueInt(8);
  BigMapLogicManger& manager = OpenMap();

  const auto& bosses = VoManger::instance().mapVo->bossList;
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0]->metaID, "B005");
  EXPECT_EQ(bosses[0]->x, 12);
  EXPECT_EQ(bosses[0]->y, 8);
  EXPECT_EQ(bosses[0]->bossVo->blood, MetaActorConfig::instance().GetActorInfo("B005")->blood);
  // The flag is already set while the introduction is still running, which is why a later visit
  // does not play it again.
  EXPECT_TRUE(bosses[0]->isPlayedShowTimeCG);
  BigMapBoss* boss = FindBoss(manager, "B005");
  ASSERT_NE(boss, nullptr);
  // Tiles are 1.2 units wide and actors stand at their centres: tile (12, 8) gives (15.0, 10.2).
  EXPECT_EQ(boss->transform().position(), eng::Vector3(12 * 1.2f + 0.6f, 8 * 1.2f + 0.6f, 0.0f));

  Frames(2);
  EXPECT_EQ(BusLog::Get().touchOff, 1);
  EXPECT_EQ(CameraTarget(), &boss->transform());
  EXPECT_EQ(VoManger::instance().gameVo->talkHistoryVoList.size(), 0u) << "no day dialogue beside an introduction";
  // Brackets the end of the introduction: touch is still off after 6.8 seconds and back on by 7.2,
  // when the camera has also returned to the player.
  Seconds(6.8);
  EXPECT_EQ(BusLog::Get().touchOn, 0);
  Seconds(0.4);
  EXPECT_EQ(BusLog::Get().touchOn, 1);
  eng::GameObject* player = eng::GameObject::Find("SceneRoot/BigMapPlayer");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(CameraTarget(), &player->transform());

  // The next visit: back on its tile, no introduction, and the day's dialogue instead.
  OpenMap();
  Frames(2);
  // Opening the map again replaced the scene, so the manager is looked up afresh instead of using
  // the reference from the first visit.
  BigMapLogicManger* again = eng::GameObject::Find("BigMapLogicManger")->GetComponent<BigMapLogicManger>();
  ASSERT_NE(FindBoss(*again, "B005"), nullptr);
  EXPECT_EQ(ShowTimes(), 0);
  EXPECT_EQ(VoManger::instance().mapVo->bossList.size(), 1u);
  EXPECT_TRUE(VoManger::instance().gameVo->IsHaveTalkHistory("Dialogue014"));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "Pop BigMap Talk: Dialogue014")) << mLog->Dump();
}

// The player sets out from (5, 5) and the boss from (8, 5), so they close in on each other and
// meet before the goal. The round breaks off there: nothing is saved, and closing the dialog makes
// a "Street" the building being entered.
TEST_F(MapSceneTest, ABossThreeTilesAwayCatchesAPlayerWalkingFiveTilesTowardIt) {
  SetDay(7);
  AddBossRecord("B005", 8, 5, 500);
  ClearFogAround(10, 5);
  for (int i = 0; i < 4; ++i) mRandom->QueueInt(NO_ENCOUNTER);
  BigMapLogicManger& manager = OpenMap();
  TapTile(10, 5);
  Seconds(3.0);
  EXPECT_NE(FindShown("BossChaseOnDialog"), nullptr) << mLog->Dump();
  BigMapBoss* boss = FindBoss(manager, "B005");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->GetActorPos(), PlayerTile());
  EXPECT_EQ(mSaves, 0);
  FindShown("BossChaseOnDialog")->Close();
  EXPECT_EQ(VoManger::instance().mapVo->currentEnterBuildVo->metaBuildingType, "Street");
}

// Opening the map with the boss on the player's tile sets its sleep to 3, since the record did not
// ask for it. Each tile walked uses one up, so the two tiles to (7, 5) leave 1 and the boss has
// not moved. The finished walk saves once.
TEST_F(MapSceneTest, ABossOnThePlayersTileSleepsThreeSteps) {
  SetDay(7);
  auto record = AddBossRecord("B005", 5, 5, 500);
  ClearFogAround(7, 5);
  mRandom->QueueInt(NO_ENCOUNTER);
  BigMapLogicManger& manager = OpenMap();
  EXPECT_EQ(record->bossRemainSleepRoundNum, 3);
  TapTile(7, 5);
  Seconds(2.0);
  EXPECT_EQ(record->x, 5);
  EXPECT_EQ(record->y, 5);
  EXPECT_EQ(record->bossRemainSleepRoundNum, 1);
  EXPECT_FALSE(manager.isDuringRound());
  EXPECT_EQ(mSaves, 1);
}

TEST_F(MapSceneTest, DeadBossesStayOffTheMapAndAPairKeepsItsFirstChoice) {
  SetDay(20);
  // A blood of 0 makes the record a dead boss. The record has to stay in bossList: it is what
  // keeps the same boss, or the other one of its pair, from being made again.
  AddBossRecord("B005", 10, 10, 0);
  AddBossRecord("B006", 3, 3, 0);  // of the pair B003 / B006
  BigMapLogicManger& manager = OpenMap();
  EXPECT_EQ(manager.allSceneActorList().size(), 1u);
  EXPECT_EQ(VoManger::instance().mapVo->bossList.size(), 2u) << "the dead pair member keeps the other away";
}

// The draws follow the order in which the bosses are made: x and y for B005, then choice, x and y
// for each pair, then x and y for the four singles. That is 2 + 6 + 8 = 16 draws, and pendingInts
// at the end proves that they were all used. Seven bosses and the one actor present without them
// make 8.
TEST_F(MapSceneTest, BossesDueTogetherPlayOneIntroduction) {
  SetDay(66);
  mRandom->QueueInt(1);  // B005 x, y
  mRandom->QueueInt(1);
  for (int pair = 0; pair < 2; ++pair) {
    mRandom->QueueInt(1);  // the second of the pair, then its tile
    mRandom->QueueInt(2 + pair);
    mRandom->QueueInt(2);
  }
  for (int single = 0; single < 4; ++single) {  // B001, B004, B001a, B005a
    mRandom->QueueInt(20 + single);
    mRandom->QueueInt(15);
  }
  BigMapLogicManger& manager = OpenMap();
  EXPECT_EQ(manager.allSceneActorList().size(), 8u);
  EXPECT_EQ(ShowTimes(), 1);
  EXPECT_NE(FindBoss(manager, "B006"), nullptr);
  EXPECT_NE(FindBoss(manager, "B007"), nullptr);
  // Those that did not get the single introduction are marked as played too, so they will not
  // claim one on a later visit.
  for (const auto& vo : VoManger::instance().mapVo->bossList) EXPECT_TRUE(vo->isPlayedShowTimeCG) << vo->metaID;
  EXPECT_EQ(mRandom->pendingInts(), 0u);
}

TEST_F(MapSceneTest, ABossThatCannotStepSpendsItsRoundLoggingOncePerStepAndFinishes) {
  SetDay(7);
  auto record = AddBossRecord("B005", 5, 5, 500);
  BigMapLogicManger& manager = OpenMap();
  BigMapBoss* boss = FindBoss(manager, "B005");
  ASSERT_NE(boss, nullptr);
  // Opening the map put the boss to sleep because it shares the player's tile. Clearing that makes
  // it try to walk, and with the player already on its tile it has no next step to take.
  record->bossRemainSleepRoundNum = 0;
  // Drops what was logged while the map opened, so the count below covers this round alone.
  mLog->Clear();
  boss->StartRoundLogic(4);
  int logged = 0;
  for (const auto& line : mLog->lines()) logged += line.text == "BigMap Boss can't find path should not happen" ? 1 : 0;
  EXPECT_EQ(logged, 4);
  EXPECT_EQ(boss->remainMoveRound(), 0);
  // Reporting the end matters even for a boss that could not move, because the manager counts
  // finished actors.
  EXPECT_EQ(manager.finishedActorNum(), 1) << "it reported the end of its round";
  EXPECT_EQ(boss->GetActorPos(), QFIntVector2(5, 5));
}

TEST_F(MapSceneTest, AMapWithoutTilesGetsItsBossAtTheOriginWithALoggedError) {
  // Works on the record alone, without opening the map. With a size of 0 by 0 there is no tile to
  // draw, so the helper logs an error and falls back to (0, 0) instead of returning null.
  VoManger::instance().mapVo->maxTileX = 0;
  VoManger::instance().mapVo->maxTileY = 0;
  const auto vo = BigMapSceneBossInitHelper::GetOrCreateBossVo("B005");  // no draw: none is queued
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->x, 0);
  EXPECT_EQ(vo->y, 0);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "no tiles to put boss B005 on")) << mLog->Dump();
  // Compares the shared pointers, so the second call must hand back the very same record and not
  // an equal one.
  EXPECT_EQ(BigMapSceneBossInitHelper::GetOrCreateBossVo("B005"), vo) << "made once";
}
