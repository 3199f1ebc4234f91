/*
 * Tests the item list of a chest: how added items merge or form new stacks, how taking items
 * shrinks or removes a stack, and which stacks are saved and read. The fixture counts the chest's
 * change event, which is queued by a change and delivered once when the frame ends, so tests that
 * count it must call EndFrame first. Several tests fill itemVoList directly, to set up a state
 * without adding through the chest and without queuing the event.
 */
#include "game/data/records/ChestVo.h"

#include "game/data/records/ItemVo.h"
#include "game/framework/NotifyConfig.h"
#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using records_test::EndFrame;
using records_test::EventCounter;
using records_test::Json;

class ChestVoTest : public records_test::RecordsTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, as the counter registers for the event when it is made.
    RecordsTest::SetUp();
    mChanged = std::make_unique<EventCounter>(NotifyConfig::CHEST_VO_CHANGE);
  }

  const EventCounter& changed() const { return *mChanged; }

  ChestVo chest;

 private:
  std::unique_ptr<EventCounter> mChanged;  // made on the bus of this test's process
};

struct AddCase {
  const char* label;
  const char* metaID;  // Item1001 material, Item3001 throwable, Item5001 food, Item4001 weapon, Item2001 hat
  int held;            // count of a stack of metaID already in the chest, 0: none
  std::size_t stacks;
  int firstNum;
};

class ChestVoAddTest : public ChestVoTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(ChestVoAddTest, OnlyStackableItemsMergeWithAStackOfTheirId) {
  if (GetParam().held > 0) chest.itemVoList.push_back(Stack(GetParam().metaID, GetParam().held, 40));
  // The count added is the second argument, 2, and not the 1 that the given stack holds. Both
  // stacks have durability 40, so a difference in durability cannot be what keeps them apart.
  chest.AddItemVoNumInChest(Stack(GetParam().metaID, 1, 40), 2);
  ASSERT_EQ(chest.itemVoList.size(), GetParam().stacks);
  EXPECT_EQ(chest.itemVoList[0]->num, GetParam().firstNum);
  EXPECT_EQ(chest.itemVoList.back()->metaID, GetParam().metaID);
}

// Held food goes from 3 to 5 in one stack. A held weapon stays at 1 and a second stack is made. A
// weapon that is not held becomes one stack of 2, so the count is not split into single pieces.
INSTANTIATE_TEST_SUITE_P(
    Items, ChestVoAddTest,
    ::testing::Values(AddCase{"FoodHeld", "Item5001", 3, 1, 5}, AddCase{"MaterialHeld", "Item1001", 3, 1, 5},
                      AddCase{"ThrowableHeld", "Item3001", 3, 1, 5}, AddCase{"WeaponHeld", "Item4001", 1, 2, 1},
                      AddCase{"EquipmentHeld", "Item2001", 1, 2, 1}, AddCase{"FoodNotHeld", "Item5001", 0, 1, 2},
                      AddCase{"WeaponNotHeld", "Item4001", 0, 1, 2}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.label); });

TEST_F(ChestVoTest, ANewStackIsMadeForTheChestWithTheGivenDurability) {
  auto given = Stack("Item4001", 1, 37);  // the item row says 100
  chest.AddItemVoNumInChest(given, 1);
  ASSERT_EQ(chest.itemVoList.size(), 1u);
  const auto& made = chest.itemVoList[0];
  // The chest makes its own item with its own uid. If it kept the given pointer, a later change to
  // that item would change the chest too.
  EXPECT_NE(made, given);
  EXPECT_NE(made->uid, given->uid);
  EXPECT_EQ(made->durability, 37);
  EXPECT_EQ(made->num, 1);
  EXPECT_FALSE(made->isWear());
}

TEST_F(ChestVoTest, AnItemWithoutARowBecomesItsOwnStack) {
  chest.itemVoList.push_back(Stack("Item9999", 1));
  zs::test::LogCapture log;
  // The chest already holds this id, but without a row nothing says that it can be stacked, so the
  // 4 go into a second stack.
  chest.AddItemVoNumInChest(Stack("Item9999", 1), 4);
  EXPECT_EQ(chest.itemVoList.size(), 2u);
  EXPECT_EQ(chest.itemVoList[1]->num, 4);
  EXPECT_GE(log.Count(eng::LogType::Error), 1);  // the item table names the missing row
}

TEST_F(ChestVoTest, AddingAnnouncesOnceAtTheEndOfTheFrame) {
  chest.AddItemVoNumInChest(Stack("Item5001", 1), 2);
  chest.AddItemVoNumInChest(Stack("Item5001", 1), 2);
  // Both calls only queue the event. Handlers run at the end of the frame, and two changes in one
  // frame give one call.
  EXPECT_EQ(changed().count(), 0);
  EXPECT_TRUE(changed().pending());
  EndFrame();
  EXPECT_EQ(changed().count(), 1);
}

TEST_F(ChestVoTest, TakingMoreThanAStackHoldsLogsTheShortageAndRemovesIt) {
  auto food = Stack("Item5001", 3);
  chest.itemVoList.push_back(food);
  zs::test::LogCapture log;
  // 3 - 5 gives -2, which is logged as information and not as an error. The stack is removed and
  // never stays with a negative count.
  chest.SubItemVoNumInChest(food, 5);
  EXPECT_TRUE(chest.itemVoList.empty());
  EXPECT_TRUE(log.Contains(eng::LogType::Info, "Item ID: Item5001 not enough, sub num is 5 result is -2"))
      << log.Dump();
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
  EXPECT_EQ(changed().count(), 0);
  EndFrame();
  EXPECT_EQ(changed().count(), 1);
}

struct SubCase {
  const char* label;
  int held;
  int sub;
  int left;  // -1: the stack is gone
};

class ChestVoSubTest : public ChestVoTest, public ::testing::WithParamInterface<SubCase> {};

// The sign of the argument is ignored: both 2 and -2 take two from 5 and leave 3. A stack that
// reaches exactly 0 is removed from the list.
TEST_P(ChestVoSubTest, TakesTheAbsoluteValue) {
  auto stack = Stack("Item1001", GetParam().held);
  chest.itemVoList.push_back(stack);
  chest.SubItemVoNumInChest(stack, GetParam().sub);
  if (GetParam().left < 0) {
    EXPECT_TRUE(chest.itemVoList.empty());
  } else {
    ASSERT_EQ(chest.itemVoList.size(), 1u);
    EXPECT_EQ(stack->num, GetParam().left);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChestVoSubTest,
                         ::testing::Values(SubCase{"Part", 5, 2, 3}, SubCase{"NegativeArgument", 5, -2, 3},
                                           SubCase{"All", 5, 5, -1}, SubCase{"AllNegative", 5, -5, -1}),
                         [](const ::testing::TestParamInfo<SubCase>& info) { return std::string(info.param.label); });

TEST_F(ChestVoTest, EmptyingAStackThatIsNotInTheChestIsLogged) {
  chest.itemVoList.push_back(Stack("Item1001", 4));
  auto stranger = Stack("Item1001", 1);
  zs::test::LogCapture log;
  // The stranger drops from 1 to 0 and should leave the list, but the search goes by the object
  // and not by the id. The change event is still sent.
  chest.SubItemVoNumInChest(stranger, 1);
  EXPECT_EQ(chest.itemVoList.size(), 1u);  // the chest's own stack of that id stays
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "the item try to sub num is not in bag ID: Item1001")) << log.Dump();
  EndFrame();
  EXPECT_EQ(changed().count(), 1);
}

TEST_F(ChestVoTest, OnlyValidStacksAreSaved) {
  // Dropped are the stacks with count 0, with an empty id and with durability -1. Durability 0 is
  // still valid, so two of the five are written.
  chest.itemVoList = {Stack("Item5001", 2), Stack("Item1001", 0), Stack("", 3), Stack("Item4001", 1, -1),
                      Stack("Item4001", 1, 0)};
  const Json items = chest.ToJsonObject()["chest_b"];
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]["a"], "Item5001");
  EXPECT_EQ(items[1]["a"], "Item4001");
  EXPECT_EQ(items[1]["c"], 0);
}

TEST_F(ChestVoTest, ReadingAppendsToTheItemsAlreadyThere) {
  chest.itemVoList.push_back(Stack("Item1001", 1));
  // The list is not cleared first, so reading twice into the same chest would double its items. A
  // load should start from a new record.
  chest.FromJsonObject(Json::parse(R"({"chest_b": [{"a": "Item5001", "b": 2, "d": 9}]})"));
  ASSERT_EQ(chest.itemVoList.size(), 2u);
  EXPECT_EQ(chest.itemVoList[1]->metaID, "Item5001");
  EXPECT_EQ(chest.itemVoList[1]->uid, 9);
  EXPECT_TRUE(chest.isRemoved);  // saved without "chest_a": searched
}

}  // namespace
