/*
 * Covers the vault's prop counts, the check whether needs are met, the box price and reward, and
 * the numbering of NPC workers. The storehouse cases write to the single VaultPropManager and read
 * the counts back, directly or through VaultGlobal::Can. The price and worker cases call static
 * rules and use no stored props.
 */
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultPropManager.h"

#include "game/data/config/VaultRules.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace {

class VaultStorehouseTest : public ::testing::Test {
 protected:
  // The manager is one shared instance, so props left by one case would otherwise count in the
  // next.
  void SetUp() override { VaultPropManager::ResetForTests(); }
  void TearDown() override { VaultPropManager::ResetForTests(); }
  VaultPropManager& props() { return VaultPropManager::instance(); }
};

TEST_F(VaultStorehouseTest, InitReplacesTheStorehouseAndAddsUpARepeatedId) {
  props().AddProp("old", 9);
  pb::Item a;
  a.set_id("Item1001");
  a.set_num(2);
  pb::Item b;
  b.set_id("Item1003");
  b.set_num(1);
  // "old" must vanish, and Item1001 is passed twice: 2 + 2 = 4 in a single entry.
  props().Init({&a, &b, &a});
  EXPECT_EQ(props().Props(), (std::vector<std::pair<std::string, int32_t>>{{"Item1001", 4}, {"Item1003", 1}}));
}

TEST_F(VaultStorehouseTest, RemovingMoreThanHeldLeavesZeroAndAnUnlistedPropIsLeftAlone) {
  props().AddProp("a", 3);
  props().RemoveProp("a", 5);
  EXPECT_EQ(props().GetPropNum("a"), 0);
  props().RemoveProp("b", 1);
  // The emptied prop keeps its entry at 0, and removing "b" creates none.
  EXPECT_EQ(props().Props(), (std::vector<std::pair<std::string, int32_t>>{{"a", 0}}));
  props().AddProp("a", 0);  // an empty reply list changes no count
  EXPECT_EQ(props().GetPropNum("a"), 0);
}

TEST_F(VaultStorehouseTest, NeedsAreMetByPowerAndByTheStorehouse) {
  EXPECT_TRUE(VaultGlobal::Can({}, 0));
  EXPECT_FALSE(VaultGlobal::Can({{"power", 50}}, 49));
  EXPECT_TRUE(VaultGlobal::Can({{"power", 50}}, 50));
  props().AddProp("Item1001", 2);
  EXPECT_TRUE(VaultGlobal::Can({{"Item1001", 2}, {"power", 10}}, 10));
  // Spare power does not make up for the missing third item.
  EXPECT_FALSE(VaultGlobal::Can({{"Item1001", 3}}, 100));
  EXPECT_FALSE(VaultGlobal::Can({{"powers", 1}}, 100));  // only the exact key is power
}

TEST_F(VaultStorehouseTest, TheBoxPriceRisesWithEveryBoxUpToItsCaps) {
  EXPECT_EQ(VaultRules::BoxNeedHearts(0), 15);
  EXPECT_EQ(VaultRules::BoxGetCoins(0), 28);
  EXPECT_EQ(VaultRules::BoxNeedHearts(1), 23);
  EXPECT_EQ(VaultRules::BoxNeedHearts(40), VaultGlobal::BoxNeedHeartMax);
  EXPECT_EQ(VaultRules::BoxGetCoins(40), VaultGlobal::BoxGetCoinMax);
}

TEST_F(VaultStorehouseTest, NpcWorkerIdsSkipSixteen) {
  EXPECT_EQ(VaultRules::NpcWorkerId(1), "NPC01");
  EXPECT_EQ(VaultRules::NpcWorkerId(15), "NPC15");
  EXPECT_EQ(VaultRules::NpcWorkerId(16), "NPC17");
  EXPECT_EQ(VaultRules::NpcWorkerId(17), "NPC18");
}

}  // namespace
