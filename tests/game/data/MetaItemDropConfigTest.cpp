/*
 * Checks how a drop table turns random numbers into rows and rows into item stacks. A key leads to
 * its drop info, which draws one row from each batch by weight; CreateNewDropList then makes
 * stacks of the drawn rows and merges those whose items can stack. The tests queue the random
 * integers through ScriptedRandom, so a result can be worked out by hand, and they check that no
 * queued number is left over. Tests that create stacks load the item table first.
 */
#include "game/data/config/MetaItemDropConfig.h"

#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaJson.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/QFUUID.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A drop table "K" of one row per weight, all in batch 1, items "I0", "I1" ...
std::string OneBatch(const std::vector<int>& weights) {
  std::string rows;
  // The row's index becomes its item ID, so weights {3, 2} give "I0" with weight 3 and "I1" with
  // weight 2, and a drawn ID tells which row won.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (i) rows += ",";
    rows += R"({"batch": 1, "itemID": "I)" + std::to_string(i) + R"(", "num": 1, "weight": )" +
            std::to_string(weights[i]) + "}";
  }
  return R"({"dropList": [{"key": "K", "dropInfo": [)" + rows + "]}]}";
}

class MetaItemDropConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { NewProcess(); }
  void TearDown() override { NewProcess(); }

  static void NewProcess() {
    eng::ResetProcess();
  }

  // Creating stacks needs the item table: the durability of 100 expected of Item1013 and the rule
  // on which items stack both come from there. Tests that just draw rows do without it.
  static void LoadItems() {
    zs::test::LogCapture quiet;
    MetaItemConfig::instance().Initialize(ReadConfigFixture("ItemConfig.json"));
  }

  // Holds the parts of an ItemVo that a test can predict. The uid is left out because it differs
  // from stack to stack; the defaulted comparison lets whole lists be compared at once.
  struct Stack {
    std::string metaID;
    int num;
    int durability;
    bool operator==(const Stack&) const = default;
  };
  // Lets GoogleTest print a failing list as, for example, {Item1013 x1 d100}.
  friend void PrintTo(const Stack& s, std::ostream* os) {
    *os << "{" << s.metaID << " x" << s.num << " d" << s.durability << "}";
  }

  static std::vector<Stack> Stacks(const std::vector<std::shared_ptr<ItemVo>>& list) {
    std::vector<Stack> out;
    for (const auto& vo : list) out.push_back({vo->metaID, vo->num, vo->durability});
    return out;
  }

  // The draw returns pointers to rows in batch order. Their IDs are copied out so that a test can
  // compare them with plain strings.
  static std::vector<std::string> DrawnIDs(const MetaItemDropInfo& info) {
    std::vector<std::string> ids;
    for (const MetaItemDropBatch* row : info.DrawBatchRows()) ids.push_back(row->itemID);
    return ids;
  }
};

// The winner is the first row whose running sum is at least r, with r from 0 to one below the
// total. For weights 3, 2, 5 the sums are 3, 5, 10: r = 3 still gives I0 and r = 4 gives I1. As r
// starts at 0, the first row wins for one value more than its weight.
TEST_F(MetaItemDropConfigTest, DrawsZeroToBelowTheWeightSumAndFavoursTheFirstRow) {
  struct Case {
    std::vector<int> weights;
    std::vector<int> script;  // empty: no draw may be made
    const char* drawn;
  };
  const Case cases[] = {
      // Two rows of weight 1: both r select the first row.
      {{1, 1}, {0}, "I0"},
      {{1, 1}, {1}, "I0"},
      // A first row of weight 0 still wins r = 0.
      {{0, 5}, {0}, "I0"},
      {{0, 5}, {1}, "I1"},
      {{0, 5}, {4}, "I1"},
      // Running sums 3, 5, 10: each row wins up to and including its sum.
      {{3, 2, 5}, {0}, "I0"},
      {{3, 2, 5}, {3}, "I0"},
      {{3, 2, 5}, {4}, "I1"},
      {{3, 2, 5}, {5}, "I1"},
      {{3, 2, 5}, {6}, "I2"},
      {{3, 2, 5}, {9}, "I2"},
      // A weight-0 middle row is never reached past its neighbour.
      {{2, 0, 2}, {2}, "I0"},
      {{2, 0, 2}, {3}, "I2"},
      // A single row always wins.
      {{4}, {3}, "I0"},
      // A batch whose weights add up to 0 makes no draw and gives its first row.
      {{0, 0}, {}, "I0"},
      {{0}, {}, "I0"},
  };
  for (const Case& c : cases) {
    // Without this reset the second case would keep the first case's weights, since a loaded table
    // ignores another Initialize.
    MetaItemDropConfig::ResetInstance();
    MetaItemDropConfig::instance().Initialize(OneBatch(c.weights));
    auto& random = zs::test::ScriptedRandom::Install();
    for (int r : c.script) random.QueueInt(r);

    const MetaItemDropInfo* info = MetaItemDropConfig::instance().GetDropInfo("K");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(DrawnIDs(*info), std::vector<std::string>{c.drawn})
        << "weights " << ::testing::PrintToString(c.weights) << " r " << ::testing::PrintToString(c.script);
    // Nothing may be left in the queue. A draw that was skipped would leave its number here, even
    // if the right row happened to come out.
    EXPECT_EQ(random.pendingInts(), 0u) << ::testing::PrintToString(c.weights);
  }
}

TEST_F(MetaItemDropConfigTest, EveryDrawOfABatchGivesTheFirstRowOneExtraChanceAndTheLastOneLess) {
  const std::vector<int> weights = {2, 3, 4, 5};
  MetaItemDropConfig::instance().Initialize(OneBatch(weights));
  const MetaItemDropInfo* info = MetaItemDropConfig::instance().GetDropInfo("K");
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->GetBatchWeightSums(), std::vector<int32_t>{14});

  auto& random = zs::test::ScriptedRandom::Install();
  std::vector<int> wins(weights.size(), 0);
  // Goes through all 14 possible values once. The running sums are 2, 5, 9, 14, so r = 0 to 2
  // gives row 0, 3 to 5 row 1, 6 to 9 row 2 and 10 to 13 row 3, which makes 3, 3, 4 and 4 wins.
  for (int r = 0; r < 14; ++r) {
    random.QueueInt(r);
    const auto rows = info->DrawBatchRows();
    ASSERT_EQ(rows.size(), 1u);
    // A drawn row points into dropInfo, so subtracting the start of that vector gives its index.
    // This would be undefined if the draw returned copies.
    ++wins[static_cast<std::size_t>(rows[0] - info->dropInfo.data())];
  }
  // (w1 + 1), w2, w3, (wn - 1) of S = 14.
  EXPECT_EQ(wins, (std::vector<int>{3, 3, 4, 4}));
}

TEST_F(MetaItemDropConfigTest, BatchesAreDrawnInTheOrderOfTheirFirstRow) {
  MetaItemDropConfig::instance().Initialize(ReadConfigFixture("ItemDropConfig.json"));
  const MetaItemDropInfo* info = MetaItemDropConfig::instance().GetDropInfo("Tutorial_MedicalBox1");
  ASSERT_NE(info, nullptr);
  // Batch 2 comes first in the file: its sum 3 + 7, then batch 1's 1 + 1.
  EXPECT_EQ(info->GetBatchWeightSums(), (std::vector<int32_t>{10, 2}));

  auto& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(4);  // batch 2: past Item5001's 3
  random.QueueInt(1);  // batch 1: Item1001 (running sum 1 >= 1)
  EXPECT_EQ(DrawnIDs(*info), (std::vector<std::string>{"Item1013", "Item1001"}));

  // The value 3 equals Item5001's running sum and so still selects it, where 4 above went on to
  // Item1013.
  random.QueueInt(3);
  random.QueueInt(0);
  EXPECT_EQ(DrawnIDs(*info), (std::vector<std::string>{"Item5001", "Item1001"}));
  EXPECT_EQ(random.pendingInts(), 0u);
}

TEST_F(MetaItemDropConfigTest, DrawnRowsBecomeStacksAndStackableItemsMerge) {
  LoadItems();
  // Running sums 1, 2, 4 in batches 1 and 2 (r 0 or 1: first row, 2: second,
  // 3: third) and 1, 3 in batch 3 (r 0 or 1: first row, 2: second).
  const char* table = R"({"dropList": [{"key": "K", "dropInfo": [
      {"batch": 1, "itemID": "Item5001", "num": 2, "weight": 1},
      {"batch": 1, "itemID": "Item1013", "num": 1, "weight": 1},
      {"batch": 1, "itemID": "Item3001", "num": 3, "weight": 2},
      {"batch": 2, "itemID": "Item5001", "num": 4, "weight": 1},
      {"batch": 2, "itemID": "Item1013", "num": 2, "weight": 1},
      {"batch": 2, "itemID": "Item2001", "num": 1, "weight": 2},
      {"batch": 3, "itemID": "Item1001", "num": 5, "weight": 1},
      {"batch": 3, "itemID": "Item5001", "num": 1, "weight": 2}]}]})";
  struct Case {
    const char* what;
    // One number for each of the three batches, in batch order. For {1, 1, 2} the running sums
    // pick Item5001 in all three, with counts 2, 4 and 1, which merge into 7.
    std::vector<int> script;
    // Stacks are expected in the order in which their item was first drawn; a later merge raises
    // the count and leaves the position alone.
    std::vector<Stack> expected;
  };
  const Case cases[] = {
      {"food twice merges into one stack", {0, 0, 0}, {{"Item5001", 2 + 4, 0}, {"Item1001", 5, 0}}},
      {"food three times", {1, 1, 2}, {{"Item5001", 2 + 4 + 1, 0}}},
      // The second gun row gives 2: one stack of count 2, never merged.
      {"weapon twice gives two stacks", {2, 2, 0}, {{"Item1013", 1, 100}, {"Item1013", 2, 100}, {"Item1001", 5, 0}}},
      {"throwable, equipment, food", {3, 3, 2}, {{"Item3001", 3, 0}, {"Item2001", 1, 0}, {"Item5001", 1, 0}}},
  };
  for (const Case& c : cases) {
    MetaItemDropConfig::ResetInstance();
    MetaItemDropConfig::instance().Initialize(table);
    auto& random = zs::test::ScriptedRandom::Install();
    for (int r : c.script) random.QueueInt(r);
    const auto& expected = c.expected;
    // The comparison covers count and durability together, so guns wrongly merged into one stack
    // of 3 would fail, and so would a gun without its 100.
    EXPECT_EQ(Stacks(MetaItemDropConfig::instance().CreateNewDropList("K")), expected) << c.what;
    EXPECT_EQ(random.pendingInts(), 0u) << c.what;
  }
}

TEST_F(MetaItemDropConfigTest, EveryDrawIsANewListOfNewStacks) {
  LoadItems();
  MetaItemDropConfig::instance().Initialize(ReadConfigFixture("ItemDropConfig.json"));
  auto& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(0);
  auto first = MetaItemDropConfig::instance().CreateNewDropList("SkillExtraGain");
  random.QueueInt(9);
  auto second = MetaItemDropConfig::instance().CreateNewDropList("SkillExtraGain");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // Compares the pointers and then the uids. Two draws of the same key must not share a stack, or
  // a change to one list's item would show up in the other.
  EXPECT_NE(first[0], second[0]);
  EXPECT_NE(first[0]->uid, second[0]->uid);
  EXPECT_EQ(first[0]->num, 1);
  EXPECT_EQ(second[0]->num, 1);
  EXPECT_FALSE(first[0]->isWear());
}

TEST_F(MetaItemDropConfigTest, TableWithoutRowsDrawsNothing) {
  MetaItemDropConfig::instance().Initialize(ReadConfigFixture("ItemDropConfig.json"));
  auto& random = zs::test::ScriptedRandom::Install();
  // The key exists but has no batches, so the lookup succeeds and the draw gives an empty list. No
  // number was queued, as none may be asked for.
  const MetaItemDropInfo* info = MetaItemDropConfig::instance().GetDropInfo("Empty");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->DrawBatchRows().empty());
  EXPECT_TRUE(info->GetBatchWeightSums().empty());
  EXPECT_EQ(random.pendingInts(), 0u);
}

TEST_F(MetaItemDropConfigTest, MissingKeyLogsTheTableTextAndGivesNothing) {
  MetaItemDropConfig::instance().Initialize(ReadConfigFixture("ItemDropConfig.json"));
  zs::test::ScriptedRandom::Install();  // any draw would fail the test
  zs::test::LogCapture log;
  EXPECT_EQ(MetaItemDropConfig::instance().GetDropInfo("Nowhere_Box"), nullptr);
  EXPECT_TRUE(MetaItemDropConfig::instance().CreateNewDropList("Nowhere_Box").empty());
  // One line comes from the direct lookup and one from CreateNewDropList, which reports the same
  // miss and returns an empty list.
  ASSERT_EQ(log.lines().size(), 2u) << log.Dump();
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.type, eng::LogType::Error);
    EXPECT_EQ(line.text, "Can't get drop meta with key: Nowhere_Box");
  }
}

TEST_F(MetaItemDropConfigTest, BadTablesFailTheLoadAndLeaveTheTableEmpty) {
  // A text is paired with part of the message it must cause. The weight limit is probed at its
  // edge: 2147483647 is the largest value of a 32-bit sum, and the second row's weight of 1 takes
  // the batch past it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"dropList": [{"key": "A", "dropInfo": []}, {"key": "B"}, {"key": "A"}]})", "duplicate id \"A\""},
      {R"({"dropList": [{"key": "A", "dropInfo": [{"batch": 1, "itemID": "I", "num": 1, "weight": -1}]}]})",
       "negative weight"},
      {R"({"dropList": [{"key": "A", "dropInfo": [{"batch": 1, "itemID": "I", "weight": 2147483647},
                                                 {"batch": 1, "itemID": "J", "weight": 1}]}]})",
       "add up to more than"},
      {R"({"dropList": [{"key": "A", "dropInfo": [{"batch": "1"}]}]})", "\"batch\""},
      {R"({"dropList": [{"key": "A", "dropInfo": [{"weight": 1.5}]}]})", "\"weight\""},
      {R"([])", "the root is not an object"},
  };
  for (const auto& [json, message] : cases) {
    // Gives the case an unloaded table, whatever the text before it did.
    MetaItemDropConfig::ResetInstance();
    try {
      MetaItemDropConfig::instance().Initialize(json);
      ADD_FAILURE() << "loaded: " << json;
    } catch (const ConfigLoadError& e) {
      EXPECT_NE(std::string(e.what()).find("ItemDropConfig"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
    // Key A is read before the fault shows up in the first case, so both the list and the lookup
    // are checked for leftovers.
    EXPECT_TRUE(MetaItemDropConfig::instance().dropList.empty()) << json;
    zs::test::LogCapture quiet;
    EXPECT_EQ(MetaItemDropConfig::instance().GetDropInfo("A"), nullptr) << json;
  }
}

}  // namespace
