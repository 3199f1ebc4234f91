// Rounds of the world map: the walk's costs, encounters, death on the road,
// refused taps.
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogBasic.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapPlayer.h"
#include "game/worldmap/BigMapSceneTouchProxy.h"
#include "tests/game/worldmap/MapSceneTest.h"
#include "tests/support/ScriptedRandom.h"

#include "engine/core/GameObject.h"

#include <string>

using worldmap_test::BusLog;
using worldmap_test::MapSceneTest;

namespace {

// Rolls to queue in the scripted source. ENCOUNTER sits exactly on the limit, so a comparison that
// wrongly left out the limit itself would be caught.
constexpr int NO_ENCOUNTER = 50;
constexpr int ENCOUNTER = 5;  // the highest roll that starts one

// Both helpers read the live records at the moment of the call, so a test has to store Clock()
// before the walk to measure what the walk took.
int Clock() { return VoManger::instance().gameVo->date.secondFromStart; }
const PlayerProperty& Property() { return VoManger::instance().playerVo->property; }

}  // namespace

// Each tile costs 5 energy, 5 hunger and 1800 seconds. Hunger goes 7, 2, 0, 0, 0, and what it
// cannot pay comes out of blood: 3 on the second tile, then 5 and 5, which leaves 100 - 13 = 87.
TEST_F(MapSceneTest, AWalkOfFourTilesPaysEveryTileClearsTheFogAndSavesOnce) {
  ClearFogAround(9, 5);
  SetPlayer(100, 7, 100);
  BigMapLogicManger& manager = OpenMap();
  const int clock = Clock();
  // The count is checked from both sides: a fourth roll would find the queue empty and fail, and a
  // missing one would leave pendingInts above 0 at the end.
  for (int i = 0; i < 3; ++i) mRandom->QueueInt(NO_ENCOUNTER);  // tiles 1 to 3; the goal rolls nothing

  TapTile(9, 5);
  // No frame has run since the tap, so touch must go off within the handling of the tap itself.
  EXPECT_FALSE(manager.touchProxy()->isEnable()) << "touch is off during the round";
  Seconds(4 * 0.7 + 0.3);

  EXPECT_EQ(Property().currentEnergy, 80);
  EXPECT_EQ(Property().currentHungry, 0);
  EXPECT_EQ(Property().currentBlood, 87) << "hunger 2 then 0: blood -3, -5, -5";
  EXPECT_EQ(Clock() - clock, 4 * 1800);
  EXPECT_EQ(PlayerTile(), QFIntVector2(9, 5));
  for (int x = 6; x <= 10; ++x) {
    for (int y = 4; y <= 6; ++y) EXPECT_FALSE(VoManger::instance().mapVo->isUnderGrayTile(x, y)) << x << "," << y;
  }
  // The goal is x = 9, so 10 is its neighbour and clear, while 11 is two tiles off and must stay
  // grey. This pins how far the clearing reaches.
  EXPECT_TRUE(VoManger::instance().mapVo->isUnderGrayTile(11, 5));
  EXPECT_EQ(mSaves, 1);
  EXPECT_TRUE(manager.touchProxy()->isEnable());
  EXPECT_FALSE(manager.isDuringRound());
  EXPECT_EQ(mRandom->pendingInts(), 0u);
}

TEST_F(MapSceneTest, AnEncounterOnTheSecondTileStopsThereWithoutASaveAndItsDialogEntersTheStreet) {
  ClearFogAround(9, 5);
  BigMapLogicManger& manager = OpenMap();
  mRandom->QueueInt(NO_ENCOUNTER);
  mRandom->QueueInt(ENCOUNTER);
  TapTile(9, 5);
  // Longer than the whole four-tile walk of about 2.8 seconds, so a walk that failed to stop would
  // show up as a wrong tile.
  Seconds(5.0);

  QFDialogBasic* dialog = FindShown("StartStreetFightDialog");
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  EXPECT_EQ(PlayerTile(), QFIntVector2(7, 5));
  // Two tiles at 5 energy each were paid: the tile of the encounter is charged before the stop.
  EXPECT_EQ(Property().currentEnergy, 90);
  EXPECT_EQ(mSaves, 0);
  EXPECT_FALSE(manager.touchProxy()->isEnable()) << "an interrupted round never hands touch back";

  // Closing the dialog is what chooses the next scene, so the records are checked only afterwards.
  dialog->Close();
  const auto& data = VoManger::instance();
  EXPECT_EQ(data.blackBoard->enterSceneType, BlackBoardVo::LOADING_ENTER_MAIN_SCENE::STREET);
  ASSERT_NE(data.mapVo->currentEnterBuildVo, nullptr);
  // No building stands on (7, 5), so the place entered is a record of type "Street".
  EXPECT_EQ(data.mapVo->currentEnterBuildVo->metaBuildingType, "Street");
}

// The house is on the first tile of the road, not at the goal, so it is entered only because the
// encounter stops the player there.
TEST_F(MapSceneTest, AnEncounterStopOnABuildingsTileEntersThatBuilding) {
  ClearFogAround(9, 5);
  auto house = AddBuilding("House", 6, 5);
  OpenMap();
  mRandom->QueueInt(ENCOUNTER);
  TapTile(9, 5);
  Seconds(2.0);
  QFDialogBasic* dialog = FindShown("StartStreetFightDialog");
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  dialog->Close();
  const auto& data = VoManger::instance();
  EXPECT_EQ(data.blackBoard->enterSceneType, BlackBoardVo::LOADING_ENTER_MAIN_SCENE::GAME_NORMAL);
  // Compares the pointers: it must be the very record on the map, not another one of the same
  // type.
  EXPECT_EQ(data.mapVo->currentEnterBuildVo, house);
}

TEST_F(MapSceneTest, StarvingToDeathOnTheRoadStopsWithTheClockAdvancedAndNoRoll) {
  ClearFogAround(9, 5);
  // With no hunger left, the first tile takes its 5 from blood, and 5 - 5 is exactly 0. One tile's
  // 1800 seconds still pass.
  SetPlayer(100, 0, 5);
  OpenMap();
  const int clock = Clock();
  TapTile(9, 5);  // no roll queued: asking for one fails the test
  Seconds(4.0);
  EXPECT_EQ(BusLog::Get().died, 1);
  EXPECT_EQ(Property().currentBlood, 0);
  EXPECT_EQ(Clock() - clock, 1800);
  EXPECT_EQ(PlayerTile(), QFIntVector2(6, 5));
  EXPECT_EQ(mSaves, 0);
}

// Holds world coordinates instead of a tile, so that a case can lie a fraction outside the map's
// edge.
struct RefusedTap {
  const char* what;
  float x;
  float y;
  const char* errorKey;  // null: nothing is said
};

TEST_F(MapSceneTest, RefusedTapsLeaveThePlayerWhereItIs) {
  AddBuilding("Airport", 7, 7);
  // The airport's surroundings are cleared so that its refusal comes from being closed and not
  // from the fog.
  ClearFogAround(7, 7);
  // A tile is 1.2 wide, so tile 7 has its centre at 7 * 1.2 + 0.6 = 9.0 and the map ends at x = 36
  // and y = 24. The -0.3 cases need rounding down: -0.3 / 1.2 is -0.25, which cutting off the
  // fraction would turn into tile 0, on the map.
  const RefusedTap cases[] = {
      {"a fogged empty tile", 20 * 1.2f + 0.6f, 15 * 1.2f + 0.6f, "Error_02"},
      {"the closed airport", 7 * 1.2f + 0.6f, 7 * 1.2f + 0.6f, "Error_09"},
      {"just left of the map", -0.3f, 5 * 1.2f + 0.6f, nullptr},
      {"just below the map", 5 * 1.2f + 0.6f, -0.3f, nullptr},
      {"right of the map", 30 * 1.2f + 0.1f, 1.0f, nullptr},
      {"above the map", 1.0f, 20 * 1.2f + 0.1f, nullptr},
      {"the player's own tile", 5 * 1.2f + 0.6f, 5 * 1.2f + 0.6f, nullptr},
  };
  BigMapLogicManger& manager = OpenMap();
  for (const RefusedTap& tap : cases) {
    // The log outlives a single tap, so without this the size check would count the messages of
    // earlier cases.
    BusLog::Get().errors.clear();
    TapWorld(tap.x, tap.y);
    Frames(2);
    EXPECT_FALSE(manager.isDuringRound()) << tap.what;
    EXPECT_EQ(PlayerTile(), QFIntVector2(5, 5)) << tap.what;
    if (tap.errorKey) {
      // Fatal, because the next line reads the first entry.
      ASSERT_EQ(BusLog::Get().errors.size(), 1u) << tap.what;
      EXPECT_EQ(BusLog::Get().errors[0], English(tap.errorKey)) << tap.what;
    } else {
      EXPECT_TRUE(BusLog::Get().errors.empty()) << tap.what;
    }
  }
  EXPECT_EQ(mSaves, 0);
}

TEST_F(MapSceneTest, TapsDuringARoundAreIgnored) {
  ClearFogAround(9, 5);
  // The second goal is free of fog too, so only the running round can be the reason that its tap
  // does nothing.
  ClearFogAround(5, 8);
  OpenMap();
  for (int i = 0; i < 3; ++i) mRandom->QueueInt(NO_ENCOUNTER);
  TapTile(9, 5);
  // Under the 0.7 seconds of one tile, so the second tap arrives while the player is still on the
  // way to the first.
  Seconds(0.5);
  TapTile(5, 8);
  Seconds(3.0);
  EXPECT_EQ(PlayerTile(), QFIntVector2(9, 5));
  EXPECT_EQ(mSaves, 1);
}

TEST_F(MapSceneTest, TheGoButtonOfTheBuildingUnderThePlayerEntersItAtOnceAndSaves) {
  auto house = AddBuilding("House", 5, 5);
  BigMapLogicManger& manager = OpenMap();
  // Names the player's own tile, where a plain tap does nothing. No frames are run afterwards, so
  // entering and saving must both happen inside this call.
  manager.GUIConfirmMoveToTile({5, 5});
  EXPECT_EQ(VoManger::instance().mapVo->currentEnterBuildVo, house);
  EXPECT_EQ(VoManger::instance().blackBoard->enterSceneType, BlackBoardVo::LOADING_ENTER_MAIN_SCENE::GAME_NORMAL);
  EXPECT_EQ(mSaves, 1);
}
