#pragma once

#include "game/framework/QFIntVector2.h"
#include "game/worldmap/WorldMapServices.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BigMapActorVo;
class BigMapLogicManger;
class BuildingVo;
class QFDialogBasic;

namespace zs::test {
class ScriptedRandom;
}

namespace worldmap_test {

// What the bus carried during a test, by event (the map's events only).
struct BusLog {
  std::vector<std::string> errors;  // "m4" texts
  std::vector<int> bossSteps;       // "m33"
  int died = 0;                     // "m28"
  int touchOff = 0;                 // "m7"
  int touchOn = 0;                  // "m8"
  int bossArrived = 0;              // "m34"
  static BusLog& Get();
  static void Listen();
};

// Every test is a new process with the shipped tables, texts and templates,
// a scripted random source, a world map of 30 x 20 empty tiles with the
// player at (5, 5) and the fog cleared around it, counted saves, and a
// stand-in for the zombie holder that takes a boss's record.
class MapSceneTest : public ::testing::Test {
 public:
  static constexpr double STEP = 1.0 / 60.0;

 protected:
  void SetUp() override;
  void TearDown() override;

  static void NewProcess();
  // A building of that type on (x, y), appended to the map.
  static std::shared_ptr<BuildingVo> AddBuilding(const std::string& type, int x, int y);
  // A boss of that id and blood on (x, y), appended to the map, its
  // introduction already seen.
  static std::shared_ptr<BigMapActorVo> AddBossRecord(const std::string& id, int x, int y, int blood);
  static void ClearFogAround(int x, int y);
  // Loads "MapScene" and runs its first frame; the scene's own save is not counted.
  BigMapLogicManger& OpenMap();
  // A release at the centre of tile (x, y), through the map's touch adapter.
  void TapTile(int x, int y);
  void TapWorld(float x, float y);
  static void Frames(int n);
  static void Seconds(double seconds);
  static QFDialogBasic* FindShown(const std::string& asset);
  static std::string English(const std::string& key);
  static void SetPlayer(int energy, int hungry, int blood);
  static QFIntVector2 PlayerTile();

  zs::test::ScriptedRandom* mRandom = nullptr;
  int mSaves = 0;
  std::vector<std::string> mRecreated;  // prefab ids of bosses handed to the stand-in
  std::optional<zs::test::LogCapture> mLog;
};

}  // namespace worldmap_test
