/*
 * Checks the trade stock of an NPC record as it is filled from the NPC table, reduced by sales and
 * passed through JSON. InitNpcTradeList goes by npcMetaID, so a test sets that first. SubItemVo
 * then works on the stacks in the list, and the last tests show what a missing key does and what
 * is saved.
 */
#include "game/data/records/NPCActorVo.h"

#include "game/data/records/ItemVo.h"
#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using records_test::Json;

class NPCActorVoTest : public records_test::RecordsTest {
 protected:
  NPCActorVo npc;
};

TEST_F(NPCActorVoTest, TheTradeStockComesFromTheNpcTableInTableOrder) {
  // This stack has to be gone after the call, which shows that the table's stock replaces the list
  // and isn't added to it.
  npc.tradeItemList.push_back(Stack("Item3001", 1));
  npc.npcMetaID = "NPC01";
  npc.InitNpcTradeList();
  ASSERT_EQ(npc.tradeItemList.size(), 3u);
  EXPECT_EQ(npc.tradeItemList[0]->metaID, "Item5001");
  EXPECT_EQ(npc.tradeItemList[0]->num, 4);
  EXPECT_EQ(npc.tradeItemList[1]->metaID, "Item4001");
  EXPECT_EQ(npc.tradeItemList[1]->durability, 100);  // from the item row
  EXPECT_EQ(npc.tradeItemList[2]->num, 9);
  EXPECT_FALSE(npc.tradeItemList[2]->isWear());
}

TEST_F(NPCActorVoTest, AnNpcWithoutARowOrWithoutStockGetsAnEmptyStock) {
  npc.tradeItemList.push_back(Stack("Item3001", 1));
  npc.npcMetaID = "NPC99";
  zs::test::LogCapture log;
  npc.InitNpcTradeList();
  EXPECT_TRUE(npc.tradeItemList.empty());
  EXPECT_EQ(log.Count(eng::LogType::Error), 1);

  // The error count was taken before this second NPC, so it covers only the missing row.
  npc.npcMetaID = "NPC02";
  npc.InitNpcTradeList();
  EXPECT_TRUE(npc.tradeItemList.empty());
}

// firstNum is the count of whichever stack comes first afterwards. Taking 4 from the stack of 4
// drops it, so the Item1001 stack with 9 moves to the front. The count is signed: -2 gives 4 + 2 =
// 6, unlike SubItemVoNumInBag of the player, which uses the magnitude.
struct SubCase {
  const char* label;
  const char* metaID;
  int num;
  std::size_t stacks;
  int firstNum;
};

class NPCActorVoSubItemTest : public NPCActorVoTest, public ::testing::WithParamInterface<SubCase> {};

TEST_P(NPCActorVoSubItemTest, LowersTheFirstStackBySignedCountAndDropsItAtZero) {
  npc.tradeItemList = {Stack("Item5001", 4), Stack("Item1001", 9), Stack("Item5001", 7)};
  npc.SubItemVo(GetParam().metaID, GetParam().num);
  ASSERT_EQ(npc.tradeItemList.size(), GetParam().stacks);
  EXPECT_EQ(npc.tradeItemList[0]->num, GetParam().firstNum);
  EXPECT_FALSE(QuillframeFacade::NOTIFY().IsLaterBroadcastPending("m45"));
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCActorVoSubItemTest,
                         ::testing::Values(SubCase{"Part", "Item5001", 1, 3, 3},
                                           SubCase{"Exactly", "Item5001", 4, 2, 9},
                                           SubCase{"More", "Item5001", 6, 2, 9},
                                           SubCase{"NegativeAdds", "Item5001", -2, 3, 6},
                                           SubCase{"NotStocked", "Item4001", 1, 3, 4}),
                         [](const ::testing::TestParamInfo<SubCase>& info) { return std::string(info.param.label); });

TEST_F(NPCActorVoTest, ReadingReplacesTheTradeStockOnlyWhenSaved) {
  npc.tradeItemList.push_back(Stack("Item3001", 1));
  npc.FromJsonObject(Json::parse(R"({"npc_d": [{"a": "Item1001", "b": 2}]})"));
  ASSERT_EQ(npc.tradeItemList.size(), 1u);
  EXPECT_EQ(npc.tradeItemList[0]->metaID, "Item1001");
  EXPECT_TRUE(npc.isAttackPlayer);  // saved without "npc_b": hostile

  // There is no "npc_d" here, so the stack from the previous read stays.
  npc.FromJsonObject(Json::parse(R"({"npc_b": false})"));
  ASSERT_EQ(npc.tradeItemList.size(), 1u);
  EXPECT_FALSE(npc.isAttackPlayer);
}

TEST_F(NPCActorVoTest, EveryTradeStackIsSavedAlsoAnEmptyOne) {
  // A stack with count 0 is not filtered out on saving, hence two entries.
  npc.tradeItemList = {Stack("Item1001", 0), Stack("Item5001", 2)};
  EXPECT_EQ(npc.ToJsonObject()["npc_d"].size(), 2u);
}

}  // namespace
