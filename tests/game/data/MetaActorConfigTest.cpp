/*
 * Loads the actor table from JSON and checks column mapping, lookup by id and the two kinds of
 * failure: a missing id is logged and gives null, while a table that can't be read throws.
 * Initialize has to run before a lookup can find a row.
 */
#include "game/data/config/MetaActorConfig.h"

#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MetaActorConfigTest = ConfigTableTest<MetaActorConfig>;

TEST_F(MetaActorConfigTest, ReadsEveryColumn) {
  MetaActorConfig::instance().Initialize(ReadConfigFixture("ActorConfig.json"));
  const MetaActorInfo* boss = MetaActorConfig::instance().GetActorInfo("B001");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->prefabID, "Boss01");
  EXPECT_EQ(boss->enemyValue, 10);
  EXPECT_EQ(boss->blood, 800);
  EXPECT_EQ(boss->attack, 40);
  EXPECT_EQ(boss->dropChestPercent, 100);
  EXPECT_EQ(boss->dropMissionItemID, "Mission01");
}

// Comparing addresses proves that the answer is the list's own first element and not a copy, so
// the pointer depends on actorList staying in place.
TEST_F(MetaActorConfigTest, FirstRowWithTheIdAnswers) {
  MetaActorConfig::instance().Initialize(ReadConfigFixture("ActorConfig.json"));
  const MetaActorInfo* zombie = MetaActorConfig::instance().GetActorInfo("Z001");
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie, &MetaActorConfig::instance().actorList[0]);
  EXPECT_EQ(zombie->prefabID, "Zombie01");
  EXPECT_EQ(zombie->blood, 30);
}

TEST_F(MetaActorConfigTest, MissingIdLogsTheTableTextAndGivesNothing) {
  MetaActorConfig::instance().Initialize(ReadConfigFixture("ActorConfig.json"));
  // Capturing starts after the load, so just the lookup's own line is counted.
  zs::test::LogCapture log;
  EXPECT_EQ(MetaActorConfig::instance().GetActorInfo("Z404"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, "Can't get actor meta info with ID: Z404");
}

// The first text has a good row before the bad one, so an empty list afterwards shows that rows
// are not kept piecemeal. The others cover a number as the id and JSON that breaks off. Resetting
// per case stops one load from affecting the next.
TEST_F(MetaActorConfigTest, BadTableFailsTheLoadAndLeavesTheTableEmpty) {
  const char* cases[] = {
      R"({"actorList": [{"ID": "Z001", "blood": 30}, {"ID": "Z002", "blood": "lots"}]})",
      R"({"actorList": [{"ID": 7}]})",
      R"({"actorList": )",
  };
  for (const char* json : cases) {
    MetaActorConfig::ResetInstance();
    EXPECT_THROW(MetaActorConfig::instance().Initialize(json), ConfigLoadError) << json;
    EXPECT_TRUE(MetaActorConfig::instance().actorList.empty()) << json;
  }
}

}  // namespace
