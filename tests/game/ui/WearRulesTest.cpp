/*
 * Checks where worn items go, when a record is marked as worn and which events follow. Two
 * parameterized suites run the wear toggle over item kinds and the slot change over slot kinds;
 * the single tests after them cover replacement, the weapon in hand and indices out of range.
 * Changes reach the player's arrays at once, but events are counted only after EndFrame, since
 * several changes in one frame make a single event per name. Tests therefore end the frame before
 * they create or read the bus.
 */
#include "game/data/config/MetaItem.h"
#include "game/data/records/PlayerVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/ui/InventoryUiTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

namespace {

using ui_test::InventoryBus;
using ui_test::InventoryUiTest;
using WT = MetaItem::ITEM_WEAR_TYPE;
using ItemPtr = std::shared_ptr<ItemVo>;

// NONE stands for items and slot kinds that belong to no array; the tests then expect that nothing
// is worn.
enum class Slots { NONE, EQUIPMENT, WEAPON, USEABLE };

// The span looks straight into the player's array and copies nothing, so it shows later changes.
// NONE gives an empty span, which must not be indexed; the tests return before they would do so.
std::span<ItemPtr> SlotsOf(PlayerVo& p, Slots kind) {
  switch (kind) {
    case Slots::EQUIPMENT: return p.equipmentList;
    case Slots::WEAPON: return p.weaponList;
    case Slots::USEABLE: return p.useableItemList;
    case Slots::NONE: break;
  }
  return {};
}

// Counts over all three arrays, so a result of 1 proves that an item did not land in a second slot
// as well.
int Filled(PlayerVo& p) {
  int n = 0;
  for (Slots kind : {Slots::EQUIPMENT, Slots::WEAPON, Slots::USEABLE}) {
    for (const ItemPtr& vo : SlotsOf(p, kind)) n += vo ? 1 : 0;
  }
  return n;
}

// --- The info dialog's wear toggle ("m58"), item kind by item kind --------------

struct ToggleCase {
  const char* item;
  Slots slots;  // where it goes
  int index;    // in an empty player
};

// GoogleTest uses this to print the parameter in its messages.
std::ostream& operator<<(std::ostream& out, const ToggleCase& c) { return out << c.item; }

// InventoryUiTest is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class WearToggle : public InventoryUiTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(WearToggle, PutsTheRecordIntoItsSlotAndTakesItOutAgain) {
  const ToggleCase& c = GetParam();
  ItemPtr vo = PutInBag(c.item, 1);
  InventoryBus bus;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BAG_DIALOG_CLICK_ITEM_CELLRENDER_CHANNGE_WEAR, vo);
  // The slot event is sent at the end of the frame, so counting before this line would miss it.
  EndFrame();
  if (c.slots == Slots::NONE) {
    EXPECT_FALSE(vo->isWear());
    EXPECT_EQ(Filled(player()), 0);
    EXPECT_EQ(bus.Count("m42"), 0);
    return;
  }
  EXPECT_TRUE(vo->isWear());
  // Indexing is allowed here because the NONE case has returned above. The player starts with
  // empty slots, so the item takes the index given in the table.
  EXPECT_EQ(SlotsOf(player(), c.slots)[static_cast<std::size_t>(c.index)], vo);
  EXPECT_EQ(Filled(player()), 1);
  EXPECT_EQ(bus.Count("m42"), 1);

  // Forgets the event of putting on, so that the count below belongs to taking off alone.
  bus.Clear();
  // The same event with the same record now does the opposite, because the record is already worn.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BAG_DIALOG_CLICK_ITEM_CELLRENDER_CHANNGE_WEAR, vo);
  EndFrame();
  EXPECT_FALSE(vo->isWear());
  EXPECT_EQ(Filled(player()), 0);
  EXPECT_EQ(bus.Count("m42"), 1);
  EXPECT_EQ(player().bagList.size(), 1u) << "taking off keeps the record in the bag";
}

// The item id becomes the test name, so an id may appear only once in this table.
INSTANTIATE_TEST_SUITE_P(Table, WearToggle,
                         ::testing::Values(ToggleCase{"Item2001", Slots::EQUIPMENT, 0},  // hat
                                           ToggleCase{"Item2011", Slots::EQUIPMENT, 1},  // shirt
                                           ToggleCase{"Item2021", Slots::EQUIPMENT, 2},  // bag
                                           ToggleCase{"Item4001", Slots::WEAPON, 0},
                                           ToggleCase{"Item3001", Slots::USEABLE, 0},  // throwable
                                           ToggleCase{"Item5001", Slots::USEABLE, 0},  // food
                                           ToggleCase{"Item1001", Slots::NONE, 0}),    // material
                         [](const auto& info) { return std::string(info.param.item); });

// --- The slot event ("m57"): slot kinds x what is put in ----------------------------

struct SlotCase {
  WT slot;
  int index;
  Slots slots;  // the array of that slot kind
};

std::ostream& operator<<(std::ostream& out, const SlotCase& c) { return out << static_cast<int>(c.slot); }

class SlotEvent : public InventoryUiTest, public ::testing::WithParamInterface<SlotCase> {};

// The slot kind alone picks the array; an occupant gives way and loses its mark.
TEST_P(SlotEvent, FillsExactlyThatEntryAndEmptiesIt) {
  const SlotCase& c = GetParam();
  ItemPtr first = PutInBag("Item5001", 3);
  ItemPtr second = PutInBag("Item5002", 2);
  // Both records are food, even for the hat or weapon slot: this call goes by the slot kind and
  // does not look at the item's own kind.
  BagDialogMediator::ChangeWearItem(static_cast<int>(c.slot), c.index, first);
  BagDialogMediator::ChangeWearItem(static_cast<int>(c.slot), c.index, second);
  EndFrame();
  if (c.slots == Slots::NONE) {
    EXPECT_EQ(Filled(player()), 0);
    EXPECT_FALSE(first->isWear());
    return;
  }
  EXPECT_EQ(SlotsOf(player(), c.slots)[static_cast<std::size_t>(c.index)], second);
  EXPECT_FALSE(first->isWear());
  EXPECT_TRUE(second->isWear());
  EXPECT_EQ(Filled(player()), 1);
  // A null record empties the slot. The checks follow without EndFrame, because array and mark
  // change at once and only the events wait.
  BagDialogMediator::ChangeWearItem(static_cast<int>(c.slot), c.index, nullptr);
  EXPECT_FALSE(second->isWear());
  EXPECT_EQ(Filled(player()), 0);
}

// Weapon index 2 and useable index 3 are the last entries of their arrays, so the upper bounds are
// covered as well. The tests are named Type0 to Type5 by position.
INSTANTIATE_TEST_SUITE_P(Table, SlotEvent,
                         ::testing::Values(SlotCase{WT::EQUIPMENT_HAT, 0, Slots::EQUIPMENT},
                                           SlotCase{WT::EQUIPMENT_SHIRT, 1, Slots::EQUIPMENT},
                                           SlotCase{WT::EQUIPMENT_BAG, 2, Slots::EQUIPMENT},
                                           SlotCase{WT::WEAPON, 2, Slots::WEAPON},
                                           SlotCase{WT::USEABLE, 3, Slots::USEABLE},
                                           SlotCase{WT::NONE, 0, Slots::NONE}),
                         [](const auto& info) { return "Type" + std::to_string(info.index); });

// --- Edge cases -------------------------------------------------------------------

TEST_F(InventoryUiTest, ASecondHatReplacesTheFirstAndTheMaximaFollow) {
  ItemPtr cap = PutInBag("Item2001", 1);     // max energy +20
  ItemPtr helmet = PutInBag("Item2003", 1);  // max blood +60, max energy +10
  // A reference, so each check below reads the values as they stand after the latest change.
  const PlayerProperty& p = player().property;
  BagDialogMediator::ToggleWear(cap);
  EXPECT_EQ(p.maxEnergy, p.baseMaxEnergy + 20);
  BagDialogMediator::ToggleWear(helmet);
  EXPECT_EQ(player().equipmentList[0], helmet);
  EXPECT_FALSE(cap->isWear());
  EXPECT_EQ(player().bagList.size(), 2u);
  // The bonus is 10 and not 30: the cap's 20 went away when the helmet took its place.
  EXPECT_EQ(p.maxEnergy, p.baseMaxEnergy + 10);
  EXPECT_EQ(p.maxBlood, p.baseMaxBlood + 60);
  BagDialogMediator::ToggleWear(helmet);
  EXPECT_EQ(player().equipmentList[0], nullptr);
  EXPECT_EQ(p.maxBlood, p.baseMaxBlood);
}

TEST_F(InventoryUiTest, AFourthWeaponReplacesTheThirdAndTakesTheHandWhenTheThirdWasInIt) {
  ItemPtr w[4];
  for (int i = 0; i < 4; ++i) w[i] = PutInBag("Item4001", 1);
  // The three weapons fill indices 0, 1 and 2, so the fourth finds no free slot.
  for (int i = 0; i < 3; ++i) BagDialogMediator::ToggleWear(w[i]);
  player().selectWeaponIndex = 2;
  // Ends the frame before the bus exists, so events from the preparation are not counted below.
  EndFrame();
  InventoryBus bus;
  BagDialogMediator::ToggleWear(w[3]);
  EndFrame();
  EXPECT_EQ(player().weaponList[2], w[3]);
  EXPECT_FALSE(w[2]->isWear());
  EXPECT_EQ(player().selectWeaponIndex, 2) << "the new weapon is in hand";
  // The index in hand stays 2 but the weapon behind it is another one, so the change is still
  // announced, once.
  EXPECT_EQ(bus.Count("m41"), 1);
}

TEST_F(InventoryUiTest, RemovingTheWeaponInHandEmptiesTheHandAndAnotherLeavesItAlone) {
  ItemPtr a = PutInBag("Item4001", 1);
  ItemPtr b = PutInBag("Item4002", 1);
  // The first weapon goes to index 0 and the second to index 1; index 0 is then taken in hand.
  BagDialogMediator::ToggleWear(a);
  BagDialogMediator::ToggleWear(b);
  player().selectWeaponIndex = 0;
  EndFrame();
  InventoryBus bus;
  BagDialogMediator::ToggleWear(b);
  EndFrame();
  EXPECT_EQ(player().selectWeaponIndex, 0);
  // Emptying index 1 does not touch the hand at index 0, so no hand event is sent.
  EXPECT_EQ(bus.Count("m41"), 0);
  // Empties the slot in hand directly by its index, where the step before went through the toggle.
  BagDialogMediator::ChangeWearItem(static_cast<int>(WT::WEAPON), 0, nullptr);
  EndFrame();
  EXPECT_EQ(player().selectWeaponIndex, PlayerVo::NO_WEAPON_SELECTED);
  EXPECT_EQ(bus.Count("m41"), 1);
}

TEST_F(InventoryUiTest, AFifthQuickUseItemReplacesTheFourthAndManyChangesMakeOneEventPerName) {
  ItemPtr food[5];
  // The two foods alternate, so the same item fills several slots as separate records: Item5001 at
  // 0 and 2, Item5002 at 1 and 3.
  for (int i = 0; i < 5; ++i) food[i] = PutInBag(i % 2 ? "Item5002" : "Item5001", 1);
  InventoryBus bus;
  for (const ItemPtr& vo : food) BagDialogMediator::ToggleWear(vo);
  EndFrame();
  // With all four slots taken, the fifth record goes into the last one, and the first three stay
  // where they were.
  EXPECT_EQ(player().useableItemList[3], food[4]);
  EXPECT_FALSE(food[3]->isWear());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(player().useableItemList[static_cast<std::size_t>(i)], food[i]);
  // Five toggles within one frame are announced together by a single event.
  EXPECT_EQ(bus.Count("m42"), 1);
}

TEST_F(InventoryUiTest, SlotIndicesOutsideTheArraysChangeNothing) {
  ItemPtr vo = PutInBag("Item4001", 1);
  // Index 3 is one past the three weapon slots, and the calls below try a negative index and one
  // past the equipment slots. Each is ignored, and the record must not be marked as worn either.
  BagDialogMediator::ChangeWearItem(static_cast<int>(WT::WEAPON), 3, vo);
  BagDialogMediator::ChangeWearItem(static_cast<int>(WT::USEABLE), -1, vo);
  BagDialogMediator::ChangeWearItem(static_cast<int>(WT::EQUIPMENT_HAT), 3, vo);
  EXPECT_FALSE(vo->isWear());
  EXPECT_EQ(Filled(player()), 0);
}

}  // namespace
