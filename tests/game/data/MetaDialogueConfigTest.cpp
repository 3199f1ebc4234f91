/*
 * Checks how dialogue rows are read from JSON and looked up by ID, and how bad rows stop a load.
 * Tests of good data go through Loaded(), which fills the singleton from the fixture file; tests
 * of bad data call Initialize with inline text and expect a ConfigLoadError and an empty table.
 */
#include "game/data/config/MetaDialogueConfig.h"

#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MetaDialogueConfigTest : public ConfigTableTest<MetaDialogueConfig> {
 protected:
  // Hides the base's function of the same name and supplies the fixture file, so the tests call it
  // without arguments.
  static MetaDialogueConfig& Loaded() { return ConfigTableTest::Loaded("DialogueConfig.json"); }
};

TEST_F(MetaDialogueConfigTest, ATalkHasItsLinesInOrderAndItsFinishAction) {
  const MetaDialogue* talk = Loaded().GetMetaDialogueByID("Dialogue014");
  ASSERT_NE(talk, nullptr);
  ASSERT_EQ(talk->queueList.size(), 2u);
  EXPECT_EQ(talk->queueList[0].side, "l");
  EXPECT_EQ(talk->queueList[0].msg, "Dialogue014_1");
  EXPECT_EQ(talk->queueList[1].side, "r");
  EXPECT_EQ(talk->queueList[1].msg, "Dialogue014_2");
  EXPECT_EQ(talk->finishAction, "popMissionTrade");
  EXPECT_EQ(talk->finishActionArg, "MissionItem01");
  EXPECT_EQ(talk->rightAvatarIcon, "NPC01");
  const MetaDialogue* bare = MetaDialogueConfig::instance().GetMetaDialogueByID("Dialogue021");
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->queueList.empty());
  EXPECT_TRUE(bare->finishAction.empty());
}

TEST_F(MetaDialogueConfigTest, AMissLogsAndYieldsNone) {
  // Loading comes before the capture starts, so that the single line counted below can come from
  // the lookup alone.
  Loaded();
  zs::test::LogCapture log;
  EXPECT_EQ(MetaDialogueConfig::instance().GetMetaDialogueByID("Dialogue999"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, "Can't find dialouge meta by id: Dialogue999");
}

TEST_F(MetaDialogueConfigTest, ADuplicateIdStopsTheLoadAndLeavesTheTableEmpty) {
  MetaDialogueConfig& table = MetaDialogueConfig::instance();
  try {
    // The repeated ID stands in the third row, after D1 and D2 were read, so the empty list shows
    // that earlier rows are dropped too.
    table.Initialize(R"({"dialogueList": [{"ID": "D1"}, {"ID": "D2"}, {"ID": "D1"}]})");
    ADD_FAILURE() << "loaded";
  } catch (const ConfigLoadError& error) {
    EXPECT_STREQ(error.what(), "DialogueConfig: duplicate id \"D1\"");
  }
  EXPECT_TRUE(table.dialogueList.empty());
  zs::test::LogCapture log;
  // The lookup must forget D2 as well, not just the list.
  EXPECT_EQ(table.GetMetaDialogueByID("D2"), nullptr);
}

TEST_F(MetaDialogueConfigTest, ALineOfTheWrongTypeStopsTheLoad) {
  MetaDialogueConfig& table = MetaDialogueConfig::instance();
  // A number stands where a string belongs here, and an object where an array belongs in the next
  // text.
  EXPECT_THROW(table.Initialize(R"({"dialogueList": [{"ID": "D1", "queueList": [{"side": 1}]}]})"), ConfigLoadError);
  EXPECT_THROW(table.Initialize(R"({"dialogueList": [{"ID": "D1", "queueList": {"side": "l"}}]})"), ConfigLoadError);
  EXPECT_TRUE(table.dialogueList.empty());
}

}  // namespace
