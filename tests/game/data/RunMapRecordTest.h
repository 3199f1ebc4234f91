/*
 * Lets record tests build known objects, write them to JSON and compare the text. The fixture
 * resets process-wide state around each test, so singletons and counters touched by one test do
 * not reach the next. Builders return newly allocated records on each call, which a test may
 * change freely. Fixture files and the item table are read on request, and a test that waits for
 * deferred events has to end the frame before it looks at a counter.
 */
#pragma once

// Shared set-up of the run-record and world-map record tests.

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BlackCoverVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/DoorStuffVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/LightSwitchVo.h"
#include "game/data/records/MissionItemVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/RandomTargetCreateVo.h"
#include "game/data/records/ThrowableBlockVo.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace run_map_test {

using Json = nlohmann::ordered_json;

// Counts the deliveries of one bus event.
class BusCounter {
 public:
  // Registers this object's own address with the bus, so the counter must stay in place, neither
  // copied nor moved, while the event can still be sent.
  explicit BusCounter(const char* name) { QuillframeFacade::NOTIFY().AddListener(name, this, &BusCounter::On); }
  int count() const { return mCount; }

 private:
  void On() { ++mCount; }
  int mCount = 0;
};

// ordered_json iterates in insertion order, so the result shows the order in which a record writes
// its keys, not an alphabetical one.
inline std::vector<std::string> Keys(const Json& json) {
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  return keys;
}

inline std::string ReadFixture(const std::string& name) {
  // Binary mode keeps line endings as they are in the file, which matters when the text is
  // compared byte for byte.
  std::ifstream in(std::string(ZS_TEST_FIXTURES) + "/records/" + name, std::ios::binary);
  // An ASSERT cannot be used in a function that returns a value. A file that does not open
  // therefore marks the test as failed, and the caller goes on with an empty text.
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::shared_ptr<ItemVo> Stack(const std::string& metaID, int num, int durability) {
  auto vo = std::make_shared<ItemVo>();
  vo->metaID = metaID;
  vo->num = num;
  vo->durability = durability;
  return vo;
}

// A building holding a record of every object class, spread over both lists.
inline std::shared_ptr<BuildingVo> MakePopulatedBuilding(int x, int y) {
  auto building = std::make_shared<BuildingVo>();
  building->isAlreadyGenerate = true;
  building->enemyValue = 14;
  building->isSetAsSafeHouse = true;
  building->metaBuildingType = "Building003";
  building->tileXNum = 6;
  building->tileYNum = 3;
  building->x = x;
  building->y = y;
  building->discoveredRate = 33;
  building->dropMissionItemIDList = {"Mission01", "Mission04"};

  auto zombie = std::make_shared<ActorVo>();
  zombie->UID = "room1_z1";
  zombie->prefabID = "Zombie01";
  // These fractions are exact in binary floating point, so writing and reading them back brings no
  // rounding.
  zombie->posV3 = {3.5f, -1.25f, 0.0f};
  zombie->localScaleV3 = {-1.0f, 1.0f, 1.0f};
  zombie->blood = 42;
  auto drop = std::make_shared<ChestVo>();
  drop->UID = "drop1";
  drop->isRemoved = false;
  drop->isExtraGainChest = true;
  drop->itemVoList = {Stack("Item1001", 3, 0), Stack("Item4001", 1, 77)};
  auto block = std::make_shared<ThrowableBlockVo>();
  block->UID = "block1";
  block->blood = 5;
  auto mission = std::make_shared<MissionItemVo>();
  mission->UID = "mission1";
  mission->metaID = "Mission01";
  auto spawn = std::make_shared<RandomTargetCreateVo>();
  spawn->UID = "spawn1";
  spawn->targetPrefabID = "Npc02";
  // Records of different classes share one list through their base pointer, so a reader has to
  // rebuild each with its own class and keep this order.
  building->allActiveCreateStuffList = {zombie, drop, block, mission, spawn};

  auto chest = std::make_shared<ChestVo>();
  chest->UID = "room2_chest";
  chest->isRemoved = true;
  auto door = std::make_shared<DoorStuffVo>();
  door->UID = "room2_door";
  door->blood = 30;
  door->isOpen = true;
  auto light = std::make_shared<LightSwitchVo>();
  light->UID = "room2_light";
  light->isOn = true;
  light->isWorking = true;
  auto cover = std::make_shared<BlackCoverVo>();
  cover->UID = "room3_cover";
  cover->isHide = true;
  auto npc = std::make_shared<NPCActorVo>();
  npc->UID = "room3_npc";
  npc->npcMetaID = "NPC03";
  npc->isAttackPlayer = false;
  npc->relationship = 12;
  npc->blood = 90;
  npc->tradeItemList = {Stack("Item5001", 4, 0)};
  // An object of the base class itself, to cover the case where no derived class applies.
  auto plain = std::make_shared<BuildingStuffVoBasic>();
  plain->UID = "room3_plain";
  plain->prefabID = "Stair";
  building->allPassiveCreateStuffList = {chest, door, light, cover, npc, plain};
  return building;
}

// Every test starts and ends as a fresh process, with the console muted.
class RunMapRecordTest : public ::testing::Test {
 protected:
  // The console flag is read after the reset here and put back after the reset in TearDown, so the
  // restored value stands whatever a reset does to it.
  void SetUp() override {
    NewProcess();
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    NewProcess();
    eng::Log::SetConsoleEnabled(mConsoleWas);
  }

  static void NewProcess() {
    eng::ResetProcess();
  }

  static void LoadItemTable() {
    zs::test::LogCapture quiet;
    MetaItemConfig::instance().Initialize(ReadFixture("RunItemConfig.json"));
  }

  // Ends the frame, delivering what was deferred.
  static void EndFrame() { zs::test::StepFrames(1); }

 private:
  bool mConsoleWas = true;
};

}  // namespace run_map_test
