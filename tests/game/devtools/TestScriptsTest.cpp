/*
 * Runs the small developer test scripts and compares what they log or print with exact texts. The
 * two components are created on plain objects and driven by stepping frames, while the save record
 * is only filled and turned into text.
 */
#include "tests/game/devtools/DevToolsTest.h"

#include "game/devtools/TestListContain.h"
#include "game/devtools/TestNotifyLogic.h"
#include "game/devtools/TestSaveFile.h"

#include <string>
#include <vector>

namespace {

using TestScriptsTest = DevToolsTest;

TEST_F(TestScriptsTest, NotifyLogicLogsEveryImmediateCallAndTheFirstOfEachEndOfFrameBurst) {
  Start(false);
  eng::GameObject::Create("Notify")->AddComponent<TestNotifyLogic>();
  Frame(12);
  std::vector<std::string> lines;
  for (const auto& line : mLog->lines()) {
    // Other log lines are dropped, so only the script's own output is compared.
    if (line.text.rfind("Receive", 0) == 0 || line.text.rfind("=====", 0) == 0) lines.push_back(line.text);
  }
  // Five immediate calls give five lines, while the end-of-frame burst leaves only its first,
  // number 0. Exact equality below also means that no third round begins within the twelve frames.
  const std::vector<std::string> round = {
      "Receive Normal Notify: 0", "Receive Normal Notify: 1", "Receive Normal Notify: 2",
      "Receive Normal Notify: 3", "Receive Normal Notify: 4", "Receive LaterNotify Notify: 0"};
  std::vector<std::string> expected = round;
  expected.push_back("===== NEXT ROUND =====");
  expected.insert(expected.end(), round.begin(), round.end());
  EXPECT_EQ(lines, expected);
}

TEST_F(TestScriptsTest, TilesInAListCompareByTheirCoordinates) {
  Start(false);
  EXPECT_TRUE(TestListContain::IsListContainTile());
  eng::GameObject::Create("List")->AddComponent<TestListContain>();
  Frame();
  EXPECT_EQ(LinesStartingWith("List is contain"), std::vector<std::string>{"List is contain (1,2): true"});
}

TEST(TestSaveFileText, ListsTheFieldsThenEverySubRecordInOrder) {
  TestSaveFile file;
  file.index = 3;
  file.v1 = 7;
  file.v2 = "two";
  file.v3 = -1;
  file.v4 = 2.5f;
  file.v5 = "five";
  file.subFileList = {{0, "a"}, {1, "b"}};
  EXPECT_EQ(file.ToString(),
            "TestSaveSubFile-> index: 3 v1 7\nv2 two\nv3 -1\nv4 2.5\nv5 five\nsubFileList -->\n"
            "TestSaveSubFile-> index: 0 value1 a \nTestSaveSubFile-> index: 1 value1 b \n");
  // Default values still print every label, and an empty list leaves its heading without lines
  // below.
  EXPECT_EQ(TestSaveFile{}.ToString(), "TestSaveSubFile-> index: 0 v1 0\nv2 \nv3 0\nv4 0\nv5 \nsubFileList -->\n");
}

}  // namespace
