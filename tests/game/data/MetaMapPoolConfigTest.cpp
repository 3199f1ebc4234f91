/*
 * Checks how the two map pools are loaded from JSON and shuffled. A scripted random source feeds
 * known draws to Load(), and Names() then turns a pool into a list of tile keys whose order can be
 * compared. The pools sit in a process-wide instance that takes its data once, so the fixture
 * resets the process around each test, and the seed loop resets the instance itself. Draws must be
 * queued before Load(), because the shuffle happens during loading.
 */
#include "game/data/config/MetaMapPoolConfig.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The first tile key of each template names it in these tests.
std::vector<std::string> Names(const MetaEachMapPoolInfo& pool) {
  std::vector<std::string> names;
  for (const MetaEachMapInfo& map : pool.allMapInfoList) {
    // A template without tiles gives an empty name, so front() is not called on an empty list.
    names.push_back(map.allTileInfoList.empty() ? "" : map.allTileInfoList.front().key);
  }
  return names;
}

class MetaMapPoolConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { NewProcess(); }
  void TearDown() override { NewProcess(); }
  static void NewProcess() {
    eng::ResetProcess();
  }
  static void Load() {
    MetaMapPoolConfig::instance().Initialize(ReadConfigFixture("BornMapPool.json"),
                                             ReadConfigFixture("NormapMapPool.json"));
  }
};

TEST_F(MetaMapPoolConfigTest, ReadsTheTilesOfEveryTemplate) {
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  // Three draws serve one load: two swaps for the three born templates and one swap for the two
  // normal ones.
  for (int i = 0; i < 3; ++i) random.QueueInt(0);
  Load();
  // [SafeRoom, StoryPlace, NPC] becomes [StoryPlace, NPC, SafeRoom].
  const MetaEachMapInfo& start = MetaMapPoolConfig::instance().bornMapPool.allMapInfoList[2];
  ASSERT_EQ(start.allTileInfoList.size(), 2u);
  EXPECT_EQ(start.allTileInfoList[0].key, MetaEachBuildingTiledInfo::SPECIAL_KEY_SAFE_HOUSE);
  EXPECT_EQ(start.allTileInfoList[0].tileX, 4);
  EXPECT_EQ(start.allTileInfoList[0].tileY, 5);
  EXPECT_EQ(start.allTileInfoList[1].key, "House");
  EXPECT_EQ(start.allTileInfoList[1].tileX, 1);
  EXPECT_EQ(start.allTileInfoList[1].tileY, 2);
}

// The order of draws matters, because both pools take from one queue. With three born templates,
// the first two numbers belong to the born pool and the last to the normal pool.
struct ShuffleCase {
  std::vector<int> draws;  // born pool (from its last index down), then normal pool
  std::vector<std::string> born;
  std::vector<std::string> normal;
};

class MetaMapPoolShuffleTest : public MetaMapPoolConfigTest, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(MetaMapPoolShuffleTest, TheBornPoolIsShuffledFirstThenTheNormalPool) {
  const ShuffleCase& c = GetParam();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  for (int r : c.draws) random.QueueInt(r);
  Load();
  EXPECT_EQ(Names(MetaMapPoolConfig::instance().bornMapPool), c.born);
  EXPECT_EQ(Names(MetaMapPoolConfig::instance().normalMapPool), c.normal);
  // A number left in the queue would mean that a pool made fewer swaps than expected, even if the
  // final order happened to match.
  EXPECT_EQ(random.pendingInts(), 0u);
}

// From [SafeRoom, StoryPlace, NPC], draws 1, 0 first swap index 2 with 1, giving [SafeRoom, NPC,
// StoryPlace], then index 1 with 0, giving [NPC, SafeRoom, StoryPlace]. The last 0 swaps the two
// normal templates.
INSTANTIATE_TEST_SUITE_P(
    Draws, MetaMapPoolShuffleTest,
    ::testing::Values(ShuffleCase{{0, 0, 0}, {"StoryPlace", "NPC", "SafeRoom"}, {"Hospital", "Police"}},
                      ShuffleCase{{1, 0, 0}, {"NPC", "SafeRoom", "StoryPlace"}, {"Hospital", "Police"}}));

TEST_F(MetaMapPoolConfigTest, EverySeedGivesTheSameTemplatesEachOutOfItsPlace) {
  const std::vector<std::string> asset = {"SafeRoom", "StoryPlace", "NPC"};
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    // Without a new instance, the next Load() would be ignored and only the first seed would be
    // tested.
    MetaMapPoolConfig::ResetInstance();
    eng::Random::InitState(seed);
    Load();
    std::vector<std::string> born = Names(MetaMapPoolConfig::instance().bornMapPool);
    for (std::size_t i = 0; i < asset.size(); ++i) EXPECT_NE(born[i], asset[i]) << "seed " << seed;
    // Sorting both lists removes the order, so the comparison shows that no template was lost or
    // doubled.
    std::sort(born.begin(), born.end());
    std::vector<std::string> sorted = asset;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(born, sorted) << "seed " << seed;
  }
}

TEST_F(MetaMapPoolConfigTest, TheOrderIsDrawnOnceAndKeptForTheProcess) {
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  for (int i = 0; i < 3; ++i) random.QueueInt(0);
  Load();
  // Starts after the first load, so the single error counted below belongs to the second one.
  zs::test::LogCapture log;
  Load();  // ignored: nothing is drawn or reordered
  EXPECT_EQ(Names(MetaMapPoolConfig::instance().bornMapPool),
            (std::vector<std::string>{"StoryPlace", "NPC", "SafeRoom"}));
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
}

TEST_F(MetaMapPoolConfigTest, ABadNormalPoolLeavesBothPoolsEmptyAndDrawsNothing) {
  zs::test::ScriptedRandom::Install();  // fails the test if anything is drawn
  MetaMapPoolConfig& table = MetaMapPoolConfig::instance();
  // The string in tileX makes the normal pool fail although the born pool is valid. Neither may be
  // kept, and no draw may happen before both have been read.
  const char* badNormal = R"({"allMapInfoList": [{"allTileInfoList": [{"tileX": "3"}]}]})";
  EXPECT_THROW(table.Initialize(ReadConfigFixture("BornMapPool.json"), badNormal), ConfigLoadError);
  EXPECT_TRUE(table.bornMapPool.allMapInfoList.empty());
  EXPECT_TRUE(table.normalMapPool.allMapInfoList.empty());
  EXPECT_THROW(table.Initialize("[]", ReadConfigFixture("NormapMapPool.json")), ConfigLoadError);
  EXPECT_TRUE(table.normalMapPool.allMapInfoList.empty());
}

}  // namespace
