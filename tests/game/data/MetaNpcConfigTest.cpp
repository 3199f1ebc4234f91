/*
 * Checks NPC rows and the relationship values kept per item. Lookup tests run on a table that the
 * fixture loads from JSON, while the load failure test resets the instance and passes its own
 * text. A row answers two separate questions about an item: the relationship needed to buy it and
 * the extra relationship it adds. A missing item gives 0 for both.
 */
#include "game/data/config/MetaNpcConfig.h"

#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MetaNpcConfigTest : public ConfigTableTest<MetaNpcConfig> {
 protected:
  void SetUp() override {
    ConfigTableTest::SetUp();
    Loaded("NpcInfoConfig.json");
  }
  // Dereferences the lookup without a check, so the fixture file must keep a row with the id
  // NPC01.
  static const MetaNpcInfo& Npc01() { return *MetaNpcConfig::instance().GetNpcInfo("NPC01"); }
};

TEST_F(MetaNpcConfigTest, AnNpcRowHasItsStockFavouritesTalkAndMission) {
  const MetaNpcInfo* npc = MetaNpcConfig::instance().GetNpcInfo("NPC01");
  ASSERT_NE(npc, nullptr);
  ASSERT_EQ(npc->tradeItemList.size(), 3u);
  EXPECT_EQ(npc->tradeItemList[0].metaID, "Item1001");
  EXPECT_EQ(npc->tradeItemList[0].num, 5);
  EXPECT_EQ(npc->tradeItemList[1].relationship, 15);
  ASSERT_EQ(npc->favoriteItemList.size(), 2u);
  EXPECT_EQ(npc->dialogueID, "Dialogue014");
  EXPECT_EQ(npc->missionItemID, "MissionItem01");
  const MetaNpcInfo* other = MetaNpcConfig::instance().GetNpcInfo("NPC02");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->dialogueID.empty());
  EXPECT_TRUE(other->missionItemID.empty());
}

TEST_F(MetaNpcConfigTest, AnUnknownNpcLogsAndYieldsNone) {
  zs::test::LogCapture log;
  EXPECT_EQ(MetaNpcConfig::instance().GetNpcInfo("NPC09"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, "Can't find meta npc info with id: NPC09");
}

// The logs flag covers both calls of the test together: when set, exactly one line is expected,
// not one for each call.
struct RelationshipCase {
  const char* metaID;
  int32_t need;
  int32_t extra;
  bool logs;
};

class MetaNpcRelationshipTest : public MetaNpcConfigTest, public ::testing::WithParamInterface<RelationshipCase> {};

// For duplicate items the earlier row wins in both lists. Item1013 needs 15, not 99, and Item1020
// adds 3, not 8.
TEST_P(MetaNpcRelationshipTest, TheFirstRowOfTheItemDecides) {
  const RelationshipCase& c = GetParam();
  zs::test::LogCapture log;
  EXPECT_EQ(Npc01().GetNeedRelationship(c.metaID), c.need);
  EXPECT_EQ(Npc01().GetNPCExtraRelationshipAddNum(c.metaID), c.extra);
  if (c.logs) {
    // Item1020 shows that being a favourite does not prevent the line: it adds 3 but is not in the
    // stock list, so the needed value falls back to 0 and is logged.
    ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
    EXPECT_EQ(log.lines()[0].text,
              "NPC01 not sell item : " + std::string(c.metaID) + " but call for find relationship value");
  } else {
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
  }
}

// Item1013 is stocked twice (15, then 99); Item1020 is a favourite twice (3,
// then 8) but not stocked, so it would be offered at any relationship.
INSTANTIATE_TEST_SUITE_P(Items, MetaNpcRelationshipTest,
                         ::testing::Values(RelationshipCase{"Item1001", 0, 0, false},
                                           RelationshipCase{"Item1013", 15, 0, false},
                                           RelationshipCase{"Item1020", 0, 3, true},
                                           RelationshipCase{"Item9999", 0, 0, true}));

TEST(MetaNpcConfigLoadTest, ADuplicateNpcIdStopsTheLoadAndLeavesTheTableEmpty) {
  MetaNpcConfig::ResetInstance();
  MetaNpcConfig& table = MetaNpcConfig::instance();
  // A try block is used instead of EXPECT_THROW because the message is checked too. It has to name
  // both the table and the repeated id.
  try {
    table.Initialize(R"({"npcList": [{"npcMetaID": "NPC01"}, {"npcMetaID": "NPC01"}]})");
    // Reached only if Initialize returns normally, which would otherwise let the test pass without
    // an exception.
    ADD_FAILURE() << "loaded";
  } catch (const ConfigLoadError& error) {
    EXPECT_STREQ(error.what(), "NpcInfoConfig: duplicate id \"NPC01\"");
  }
  EXPECT_TRUE(table.npcList.empty());
  // The bad value sits in a nested trade item, so a type error below the row level must also stop
  // the whole load.
  EXPECT_THROW(table.Initialize(R"({"npcList": [{"npcMetaID": "NPC01", "tradeItemList": [{"relationship": true}]}]})"),
               ConfigLoadError);
  EXPECT_TRUE(table.npcList.empty());
  MetaNpcConfig::ResetInstance();
}

}  // namespace
