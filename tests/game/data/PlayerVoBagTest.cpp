/*
 * Checks that the bag, the slots for weapons, equipment and useable items, and the buff list stay
 * in step. A slot shares its stack with the bag, so a stack that runs out has to leave both, and
 * losing a worn one also announces the worn items and asks for the maxima again. Tests set up
 * stacks with PutInBag or Wear, call a rule, and then look at the lists, the pending events and
 * recalcuateCalls.
 */
#include "game/data/records/PlayerVo.h"

#include "game/data/records/ItemVo.h"
#include "game/framework/NotifyConfig.h"
#include "tests/game/data/PlayerRecordTest.h"

#include <climits>
#include <string>

// The bag, slot and buff rules of the player record.
namespace {

class PlayerVoBagTest : public PlayerRecordTest {
 protected:
  // A worn stack in a slot, as the bag dialog leaves it.
  template <std::size_t N>
  std::shared_ptr<ItemVo> Wear(std::array<PlayerVo::ItemPtr, N>& slots, std::size_t index, const std::string& metaID,
                               int num, int durability) {
    auto vo = PutInBag(metaID, num, durability);
    vo->SetIsWear(true);
    slots[index] = vo;
    // Delivers whatever wearing the item queued, so the checks that follow see only events of the
    // rule under test.
    EventLog::EndFrame();
    return vo;
  }

  static bool Pending(const char* name) { return EventLog::Pending(name); }
};

TEST_F(PlayerVoBagTest, StackableItemsMergeIntoTheFirstStackOthersMakeNewStacks) {
  // Item5001 stacks, so 5 + 5 ends as one stack of 10. Each Item4001 keeps its own durability and
  // needs a stack of its own, which makes three stacks in all.
  player.AddItemVoNumInBag("Item5001", 5, 0);
  player.AddItemVoNumInBag("Item5001", 5, 0);
  player.AddItemVoNumInBag("Item4001", 1, 77);
  player.AddItemVoNumInBag("Item4001", 1, 66);
  ASSERT_EQ(player.bagList.size(), 3u);
  EXPECT_EQ(player.bagList[0]->metaID, "Item5001");
  EXPECT_EQ(player.bagList[0]->num, 10);
  EXPECT_EQ(player.bagList[1]->num, 1);
  EXPECT_EQ(player.bagList[1]->durability, 77);
  EXPECT_EQ(player.bagList[2]->num, 1);
  EXPECT_EQ(player.bagList[2]->durability, 66);
  EXPECT_NE(player.bagList[1]->uid, player.bagList[2]->uid);
  EXPECT_TRUE(Pending(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE));
  EXPECT_FALSE(Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
}

TEST_F(PlayerVoBagTest, AddingUsesTheMagnitudeAndANonStackingItemStaysOneStack) {
  // -4 counts as 4, and with the next 3 the stack reaches 7.
  player.AddItemVoNumInBag("Item1001", -4, 0);
  player.AddItemVoNumInBag("Item1001", 3, 0);
  player.AddItemVoNumInBag("Item4002", 3, 2);
  ASSERT_EQ(player.bagList.size(), 2u);
  EXPECT_EQ(player.bagList[0]->num, 7);
  EXPECT_EQ(player.bagList[1]->num, 3) << "one stack, whatever the count";
  // The magnitude of INT_MIN is 2147483648, one more than an int can hold, and 7 are already
  // there, so the count stops at 2147483647.
  player.AddItemVoNumInBag("Item1001", INT_MIN, 0);
  EXPECT_EQ(player.bagList[0]->num, INT_MAX) << "saturates rather than overflows";
}

TEST_F(PlayerVoBagTest, AddingToAWornStackAnnouncesTheWornItems) {
  Wear(player.useableItemList, 1, "Item3001", 2, 0);
  // Merging changes the object that the slot also holds, so the slot shows 4 at once and the worn
  // items need an event as well.
  player.AddItemVoNumInBag("Item3001", 2, 0);
  EXPECT_EQ(player.useableItemList[1]->num, 4);
  EXPECT_TRUE(Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
  EXPECT_TRUE(Pending(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE));
}

TEST_F(PlayerVoBagTest, RemovingMoreThanAStackHoldsClampsLogsAndDropsTheStack) {
  const auto food = PutInBag("Item5001", 2, 0);
  zs::test::LogCapture log;
  player.SubItemVoNumInBag(food, 3);
  EXPECT_EQ(food->num, 0);
  EXPECT_TRUE(player.bagList.empty());
  // Asking for 3 from a stack of 2 is logged as Info, not as an error, and the removal still goes
  // through.
  EXPECT_TRUE(log.Contains(eng::LogType::Info, "aYcqeHgnIHmPmKLi,Item5001,3,0")) << log.Dump();
  EXPECT_TRUE(Pending(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE));
}

TEST_F(PlayerVoBagTest, RemovingPartOfAStackKeepsItAndItsSlot) {
  const auto food = Wear(player.useableItemList, 0, "Item5001", 5, 0);
  // -2 is taken as 2, leaving 5 - 2 = 3. The stack survives, so neither the worn-items event nor a
  // recompute is due, even though the stack is worn.
  player.SubItemVoNumInBag(food, -2);
  EXPECT_EQ(food->num, 3);
  EXPECT_EQ(player.useableItemList[0], food);
  EXPECT_EQ(player.bagList.size(), 1u);
  EXPECT_TRUE(Pending(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE));
  EXPECT_FALSE(Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
  EXPECT_EQ(recalcuateCalls, 0);
}

// The error doesn't cut the removal short: the bag event is queued although the bag never held the
// stack.
TEST_F(PlayerVoBagTest, EmptyingAStackThatIsNotInTheBagLogs) {
  auto stray = std::make_shared<ItemVo>();
  stray->metaID = "Item1001";
  stray->num = 1;
  zs::test::LogCapture log;
  player.SubItemVoNumInBag(stray, 1);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "cLkpdkzxEwDOBuiDItem1001")) << log.Dump();
  EXPECT_TRUE(Pending(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE));
}

TEST_F(PlayerVoBagTest, SelectedWeaponWornOutLeavesBagSlotAndSelection) {
  const auto knife = Wear(player.weaponList, 1, "Item4002", 1, 1);
  player.selectWeaponIndex = 1;
  // Built after Wear has ended its frame, so the counts leave out the events of the set-up.
  EventLog events({NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE, NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE,
                   NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE});
  // Durability falls from 1 to 0 and the stack holds a single knife, so this attack uses up the
  // stack. Because it was the selected weapon, the selection becomes -1 and the weapon event is
  // sent too.
  player.SubItemDurability(knife);
  EXPECT_TRUE(player.bagList.empty());
  EXPECT_EQ(player.selectWeaponIndex, -1);
  EXPECT_EQ(player.weaponList[1], nullptr);
  EXPECT_EQ(recalcuateCalls, 1) << "the maxima are recomputed";
  EventLog::EndFrame();
  EXPECT_EQ(events.Count(NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE), 1);
  EXPECT_EQ(events.Count(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE), 1);
  EXPECT_EQ(events.Count(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE), 1);
}

TEST_F(PlayerVoBagTest, AWeaponThatIsNotTheSelectedOneKeepsTheSelection) {
  Wear(player.weaponList, 0, "Item4001", 1, 50);
  const auto knife = Wear(player.weaponList, 2, "Item4002", 1, 3);
  player.selectWeaponIndex = 0;
  // The knife sits in slot 2 while slot 0 is selected, so only its own slot is emptied.
  player.SubItemVoNumInBag(knife, 1);
  EXPECT_EQ(player.selectWeaponIndex, 0);
  EXPECT_EQ(player.weaponList[2], nullptr);
  EXPECT_NE(player.weaponList[0], nullptr);
  EXPECT_FALSE(Pending(NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE));
}

TEST_F(PlayerVoBagTest, WornHatRemovedEmptiesItsEquipmentSlotAndRecomputesTheMaxima) {
  const auto hat = Wear(player.equipmentList, 0, "Item2001", 1, 0);
  player.SubItemVoNumInBag(hat, 1);
  EXPECT_EQ(player.equipmentList[0], nullptr);
  EXPECT_EQ(recalcuateCalls, 1);
  EXPECT_TRUE(Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
}

TEST_F(PlayerVoBagTest, UnwornStackRemovedTouchesNoSlot) {
  const auto wood = PutInBag("Item1001", 1, 0);
  player.SubItemVoNumInBag(wood, 1);
  EXPECT_TRUE(player.bagList.empty());
  // Only worn stacks lead to the slot clean-up and the recompute; this one just leaves the bag.
  EXPECT_EQ(recalcuateCalls, 0);
  EXPECT_FALSE(Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
}

TEST_F(PlayerVoBagTest, DurabilityDropsByOnePerAttack) {
  const auto gun = Wear(player.weaponList, 0, "Item4001", 1, 3);
  player.SubItemDurability(gun);
  EXPECT_EQ(gun->durability, 2);
  EXPECT_EQ(player.weaponList[0], gun);
  EXPECT_EQ(player.bagList.size(), 1u);
}

TEST_F(PlayerVoBagTest, WornOutStackOfSeveralLosesOneItemAndItsWeaponSlot) {
  const auto knives = Wear(player.weaponList, 0, "Item4002", 2, 1);
  player.selectWeaponIndex = 0;
  // One of the two knives is used up, so the stack stays in the bag with 1 left. Its durability
  // stays at 0 and isn't refilled, which is why the slot lets go of it.
  player.SubItemDurability(knives);
  EXPECT_EQ(knives->num, 1);
  EXPECT_EQ(knives->durability, 0);
  ASSERT_EQ(player.bagList.size(), 1u);
  EXPECT_EQ(player.weaponList[0], nullptr) << "a weapon slot holds no worn-out stack";
  // The index now points at an empty slot, so readers of selectWeaponIndex must allow for null.
  EXPECT_EQ(player.selectWeaponIndex, 0) << "the check leaves the selection";
}

TEST_F(PlayerVoBagTest, DurabilityOfAMissingStackOnlyLogs) {
  zs::test::LogCapture log;
  player.SubItemDurability(nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "fNAFKpcSwZmKvEld")) << log.Dump();
  EXPECT_FALSE(Pending(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE));
}

TEST_F(PlayerVoBagTest, ReferenceCheckEmptiesSlotsOfStacksGoneOrWornOutWithoutEvents) {
  // Never put into the bag, yet placed in a slot of each kind below, so that every slot list is
  // tested for stacks the bag doesn't hold.
  const auto gone = std::make_shared<ItemVo>();
  gone->metaID = "Item4001";
  gone->num = 1;
  gone->durability = 10;
  player.weaponList[0] = gone;
  const auto worn = Wear(player.weaponList, 1, "Item4001", 1, 0);
  const auto good = Wear(player.weaponList, 2, "Item4002", 1, 2);
  const auto drained = Wear(player.useableItemList, 0, "Item3001", 1, 0);
  player.useableItemList[1] = gone;
  player.equipmentList[2] = gone;
  const auto hat = Wear(player.equipmentList, 0, "Item2001", 1, 0);
  player.selectWeaponIndex = 1;

  player.DoubleCheckItemReference();
  EXPECT_EQ(player.weaponList[0], nullptr) << "not in the bag";
  EXPECT_EQ(player.weaponList[1], nullptr) << "durability 0";
  EXPECT_EQ(player.weaponList[2], good);
  EXPECT_EQ(player.useableItemList[0], drained) << "only weapon slots look at durability";
  EXPECT_EQ(player.useableItemList[1], nullptr);
  EXPECT_EQ(player.equipmentList[2], nullptr);
  EXPECT_EQ(player.equipmentList[0], hat);
  // Slot 1 was just emptied, but the selection still names it, and the stack keeps its worn flag.
  // The check clears slot pointers and queues no events, so a caller that needs them has to send
  // them itself.
  EXPECT_EQ(player.selectWeaponIndex, 1);
  EXPECT_TRUE(worn->isWear());
  EXPECT_FALSE(Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
  EXPECT_FALSE(Pending(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE));
}

TEST_F(PlayerVoBagTest, LookupsFindTheFirstMatchingStack) {
  const auto first = PutInBag("Item4001", 1, 40);
  const auto second = PutInBag("Item4001", 1, 90);
  PutInBag("Item1001", 6, 0);
  // Despite its name, this lookup also finds an item with durability. It goes by the id alone and
  // returns the first stack in bag order.
  EXPECT_EQ(player.GetBagNoDurabilityItemVoByMetaID("Item4001"), first);
  EXPECT_EQ(player.GetBagNoDurabilityItemVoByMetaID("Item9999"), nullptr);
  EXPECT_EQ(player.GetBagNoDurabilityItemNumByMetaID("Item1001"), 6);
  EXPECT_EQ(player.GetBagNoDurabilityItemNumByMetaID("Item9999"), 0);
  EXPECT_EQ(player.GetBagDurabilityItemVo("Item4001", 90), second);
  // Durability has to match exactly; 90 doesn't answer a request for 91.
  EXPECT_EQ(player.GetBagDurabilityItemVo("Item4001", 91), nullptr);
  EXPECT_TRUE(player.IsItemInBag(second->uid));
  EXPECT_FALSE(player.IsItemInBag(second->uid + 100));
}

TEST_F(PlayerVoBagTest, BagWeightSumsTheMagnitudeOfWeightTimesCount) {
  PutInBag("Item1001", 10, 0);  // 2 each
  PutInBag("Item4001", 1, 5);   // 5
  PutInBag("Item2003", 2, 0);   // −6 each in the fixture table
  // The negative weight counts by its size: 2 times -6 adds 12 and takes nothing away, so the
  // total is 37.
  EXPECT_EQ(player.GetBagItemTotalWeight(), 20 + 5 + 12);
}

TEST_F(PlayerVoBagTest, BuffsAppendAndRemoveByIdAnnouncingEveryTime) {
  player.AddBuffVo(BuffVo("Buff001", 500, 100));
  player.AddBuffVo(BuffVo("Buff004"));
  player.AddBuffVo(BuffVo("Buff001", 900, 100));
  EXPECT_EQ(player.buffVoList.size(), 3u) << "no test for an existing buff";
  EXPECT_TRUE(player.HasBuff("Buff004"));
  ASSERT_NE(player.GetBuffVoByID("Buff001"), nullptr);
  // With two entries of the same id, the first one added is found, so the finish time is 500 and
  // not 900.
  EXPECT_EQ(player.GetBuffVoByID("Buff001")->finishTime, 500);
  EXPECT_EQ(player.GetBuffVoByID("Buff002"), nullptr);
  EXPECT_TRUE(Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));
  EventLog::EndFrame();

  // Removes both entries with this id, which leaves one buff of three.
  player.RemoveBuffVo("Buff001");
  ASSERT_EQ(player.buffVoList.size(), 1u);
  EXPECT_EQ(player.buffVoList[0].buffID, "Buff004");
  EventLog::EndFrame();

  player.RemoveBuffVo("Buff003");
  EXPECT_TRUE(Pending(NotifyConfig::BUFF_VO_NUM_CHANGE)) << "announced also when nothing was removed";
}

TEST_F(PlayerVoBagTest, TimedBuffEndsAtItsFinishSecondAndUntimedOnesStay) {
  // The second argument is the second at which the buff ends and the third is its length. Buff004
  // has an end at 100, long past in both checks below, but its length of 0 keeps it out of the
  // comparison.
  player.AddBuffVo(BuffVo("Buff001", 30000, 3600));
  player.AddBuffVo(BuffVo("Buff002"));
  player.AddBuffVo(BuffVo("Buff004", 100, 0));
  EventLog::EndFrame();

  runClockSecond = 29999;
  player.RecalcuateBuffOnTimeChange();
  EXPECT_EQ(player.buffVoList.size(), 3u);
  EXPECT_FALSE(Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));

  // The end second itself already counts as over: at 29999 the buff is kept, at 30000 it goes.
  runClockSecond = 30000;
  player.RecalcuateBuffOnTimeChange();
  ASSERT_EQ(player.buffVoList.size(), 2u);
  EXPECT_EQ(player.buffVoList[0].buffID, "Buff002");
  EXPECT_EQ(player.buffVoList[1].buffID, "Buff004") << "a length of 0 is no time limit";
  EXPECT_TRUE(Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));

  // Passing in a value as large as 1073741824 doesn't end the two untimed buffs either.
  player.RecalcuateBuffOnTimeChange(1 << 30);
  EXPECT_EQ(player.buffVoList.size(), 2u);
}

TEST_F(PlayerVoBagTest, WithoutTheirHooksTheRulesLogAndSkipOnlyThatStep) {
  PlayerVo::ResetHooksForTests();
  player.AddBuffVo(BuffVo("Buff001", 10, 10));
  const auto hat = Wear(player.equipmentList, 0, "Item2001", 1, 0);
  zs::test::LogCapture log;
  // Logs the first warning: without a clock the end of the buff can't be judged, so it stays.
  player.RecalcuateBuffOnTimeChange();
  // Logs the second warning for the recompute that can't be asked for. The slot is emptied all the
  // same, since that step needs no hook.
  player.SubItemVoNumInBag(hat, 1);
  EXPECT_EQ(player.buffVoList.size(), 1u);
  EXPECT_EQ(player.equipmentList[0], nullptr);
  EXPECT_EQ(log.Count(eng::LogType::Warning), 2) << log.Dump();
  EXPECT_EQ(PlayerVo::GetCurrentPlayerVo(), nullptr);
}

}  // namespace
