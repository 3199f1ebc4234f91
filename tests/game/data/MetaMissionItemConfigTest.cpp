/*
 * Checks loading and lookup of mission items. The fixture loads the shared JSON table before each
 * lookup test, and GetMissionItem then returns a pointer to a row, or null with an error line. The
 * load failure test stands outside that fixture because it needs a table that has not been loaded
 * yet.
 */
#include "game/data/config/MetaMissionItemConfig.h"

#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MetaMissionItemConfigTest : public ConfigTableTest<MetaMissionItemConfig> {
 protected:
  void SetUp() override {
    ConfigTableTest::SetUp();
    Loaded("MissionItemConfig.json");
  }
};

TEST_F(MetaMissionItemConfigTest, TheFirstRowOfAnIdIsFound) {
  const MetaMissionItem* item = MetaMissionItemConfig::instance().GetMissionItem("MissionItem01");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->isRandomPlaceInMap, 1);
  EXPECT_EQ(item->tradeItemID, "Item1001");
  EXPECT_EQ(item->tradeItemNum, 3);
  EXPECT_EQ(item->triggerDialougeID, "Dialogue014");
  const MetaMissionItem* second = MetaMissionItemConfig::instance().GetMissionItem("MissionItem02");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->isRandomPlaceInMap, 0);
  EXPECT_TRUE(second->triggerDialougeID.empty());
}

TEST_F(MetaMissionItemConfigTest, AMissLogsAndYieldsNone) {
  zs::test::LogCapture log;
  // The id differs from a real one only in case, so this also pins that lookup is case-sensitive.
  EXPECT_EQ(MetaMissionItemConfig::instance().GetMissionItem("missionitem01"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, "Can't get mission meta with ID: missionitem01");
}

TEST(MetaMissionItemConfigLoadTest, AMemberOfTheWrongTypeStopsTheLoadAndLeavesTheTableEmpty) {
  // No fixture prepares this test, so it resets the instance before and after, leaving nothing
  // behind for later tests.
  MetaMissionItemConfig::ResetInstance();
  MetaMissionItemConfig& table = MetaMissionItemConfig::instance();
  // M1 is a valid row, but it must not survive when M2 fails: the load takes all rows or none.
  EXPECT_THROW(table.Initialize(R"({"itemList": [{"ID": "M1"}, {"ID": "M2", "tradeItemNum": "3"}]})"),
               ConfigLoadError);
  EXPECT_TRUE(table.itemList.empty());
  EXPECT_THROW(table.Initialize(R"({"itemList": "M1"})"), ConfigLoadError);
  EXPECT_TRUE(table.itemList.empty());
  MetaMissionItemConfig::ResetInstance();
}

}  // namespace
