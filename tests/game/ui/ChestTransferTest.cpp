/*
 * Checks how items move between the player's bag and a container, and which limits and messages go
 * with it. The rule tests broadcast the dialog's notifications themselves, with no dialog open,
 * while the later ones open the dialog and tap its cells and buttons. SetUp places one empty chest
 * in a building, enters that building on the map and sets the weight limit to 50. Refusals and
 * closing effects are read as text lines collected by an InventoryBus, so a bus has to exist
 * before the action it observes.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ItemSwithDialog.h"
#include "game/ui/dialogs/SwitchItemCellRender.h"
#include "game/ui/items/ItemCellRenderBasic.h"
#include "game/ui/items/ItemListCpBasic.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using ui_test::InventoryBus;
using ui_test::InventoryUiTest;
using zs::test::StepFrames;
using ItemPtr = std::shared_ptr<ItemVo>;
using Contents = std::vector<std::tuple<std::string, int, int>>;  // id, count, durability

constexpr const char* CHEST_UID = "chest-7";

// Sorting makes two lists comparable whatever their order. Where the order itself matters, a test
// has to read the list directly.
Contents Of(const std::vector<ItemPtr>& list) {
  Contents out;
  for (const ItemPtr& vo : list) out.emplace_back(vo->metaID, vo->num, vo->durability);
  std::sort(out.begin(), out.end());
  return out;
}

// The floating text of an extra gain of n of id.
std::string RuleTextOf(const std::string& id, int n) {
  QFI18NManger& texts = QuillframeFacade::I18N();
  return RuleText::FormatIndexed(texts.GetText("FlyMsg_15"), {texts.GetText(id + "_Name"), std::to_string(n)});
}

// Returns false for a null cell, for a cell without a button and for a click that is not accepted,
// so a single EXPECT_TRUE covers all three.
bool Tap(ItemCellRenderBasic* cell) {
  auto* button = cell ? cell->gameObject().GetComponent<eng::Button>() : nullptr;
  return button && button->SimulateClick();
}

// The refusal line as the bus records it: a message prefix followed by the translated text.
std::string Error01() { return "m4:" + QuillframeFacade::I18N().GetText("Error_01"); }

class ChestTransferTest : public InventoryUiTest {
 protected:
  void SetUp() override {
    InventoryUiTest::SetUp();
    mBuilding = std::make_shared<BuildingVo>();
    mChest = std::make_shared<ChestVo>();
    mChest->UID = CHEST_UID;
    mBuilding->AddPassiveCreateStuffVo(mChest);
    MapVo& map = *VoManger::instance().mapVo;
    // The reload test finds the chest again through this list.
    map.allBuildingVoList.push_back(mBuilding);
    map.currentEnterBuildVo = mBuilding;
    player().property.maxWeight = 50;
  }
  // The bag at 48 of its limit of 50.
  void FillBagTo48() { PutInBag("Item1003", 48); }  // scrap metal, weight 1
  // Appends straight to the list, past the weight rule and the notifications, so records start in
  // the order the test adds them.
  ItemPtr InChest(const std::string& id, int num) {
    ItemPtr vo = NewStack(id, num);
    mChest->itemVoList.push_back(vo);
    return vo;
  }
  ItemSwithDialog* OpenChest(const std::string& uid = CHEST_UID) {
    return dynamic_cast<ItemSwithDialog*>(Manager().PopDialog(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG, uid));
  }

  // Both records are shared with the map, so a change made through these pointers is seen by the
  // code under test.
  std::shared_ptr<BuildingVo> mBuilding;
  std::shared_ptr<ChestVo> mChest;
};

TEST_F(ChestTransferTest, ATapOnAUnitThatWouldGoOverTheLimitIsRefused) {
  FillBagTo48();
  ItemPtr rocket = InChest("Item1018", 1);  // weight 3
  ItemPtr wood = InChest("Item1001", 3);    // weight 1
  InventoryBus bus;
  // 48 + 3 = 51 is over the limit of 50, so the rocket stays in the chest and one error is heard.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SEARCH_CHEST_ITEM, rocket, mChest);
  EXPECT_EQ(bus.Count(Error01()), 1);
  EXPECT_EQ(rocket->num, 1);
  // Two taps move one unit each: 48 + 1 + 1 = 50.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SEARCH_CHEST_ITEM, wood, mChest);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SEARCH_CHEST_ITEM, wood, mChest);
  EXPECT_EQ(player().GetBagItemTotalWeight(), 50) << "reaching the limit exactly is allowed";
  // The third unit would make 51. It stays in the chest, and the error count rises to 2.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SEARCH_CHEST_ITEM, wood, mChest);
  EXPECT_EQ(wood->num, 1);
  EXPECT_EQ(bus.Count(Error01()), 2);
}

TEST_F(ChestTransferTest, PickAllStopsAtTheFirstRecordThatDoesNotFitAndReportsOnlyWhenNothingMoved) {
  FillBagTo48();
  InChest("Item1001", 5);  // wood: weight 1, sort order 120
  InChest("Item1018", 1);  // rocket: weight 3, sort order 545, ranked first
  InventoryBus bus;
  // The rocket ranks first (545 over 120) and would make 51, so the pass ends there. The wood is
  // not tried, although two units of it would fit, and as nothing moved the error is reported.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_PICKUP_ALL_BTN, mChest);
  EXPECT_EQ(bus.Count(Error01()), 1);
  EXPECT_EQ(Of(mChest->itemVoList), (Contents{{"Item1001", 5, 0}, {"Item1018", 1, 0}}));
  // Of() sorts its copy and cannot show the ranking, so the front record is read directly.
  EXPECT_EQ(mChest->itemVoList.front()->metaID, "Item1018") << "the container keeps its new ranking";

  // Ranked the other way (beans 710 over the rocket): two units of beans fit.
  mChest->itemVoList.clear();
  InChest("Item1018", 1);
  ItemPtr beans = InChest("Item5001", 5);  // weight 1
  // Counts add up over the life of the bus; the error from the first half must not be counted
  // again.
  bus.Clear();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_PICKUP_ALL_BTN, mChest);
  EXPECT_EQ(bus.Count(Error01()), 0);
  // The beans rank first although they were added last. Two of the five fit (48 + 2 = 50) and
  // three stay; since something moved, no error is reported.
  EXPECT_EQ(beans->num, 3);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5001"), 2);
  EXPECT_EQ(player().GetBagItemTotalWeight(), 50);
}

TEST_F(ChestTransferTest, SaveAllMovesEveryUnwornRecordAndLeavesTheWornOnes) {
  ItemPtr knife = PutInBag("Item4001", 1);
  // A worn item is described in two places, its own flag and the player's slot, so the test sets
  // both.
  knife->SetIsWear(true);
  player().weaponList[0] = knife;
  PutInBag("Item5001", 4);
  PutInBag("Item1001", 2);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SAVE_ALL_BTN, mChest);
  // An ASSERT, because the next line reads index 0.
  ASSERT_EQ(player().bagList.size(), 1u);
  EXPECT_EQ(player().bagList[0], knife);
  EXPECT_EQ(Of(mChest->itemVoList), (Contents{{"Item1001", 2, 0}, {"Item5001", 4, 0}}));
}

TEST_F(ChestTransferTest, TheLastUnitOfAWornQuickUseItemEmptiesItsSlot) {
  ItemPtr grenade = PutInBag("Item3001", 1);
  grenade->SetIsWear(true);
  player().useableItemList[1] = grenade;
  // One tap takes the count from 1 to 0, so the record must leave the bag and slot 1 together. A
  // slot left filled would point to an item the bag no longer holds.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_BAG_ITEM, grenade, mChest);
  EXPECT_EQ(player().useableItemList[1], nullptr);
  EXPECT_TRUE(player().bagList.empty());
  EXPECT_EQ(Of(mChest->itemVoList), (Contents{{"Item3001", 1, 0}}));
}

// The dialog: cells move units, closing lets the chest react and pays the
// search skill's extra gain once; the records survive a save and a reload.
TEST_F(ChestTransferTest, TransferThroughTheDialogCloseAndReload) {
  PutInBag("Item1001", 2);
  InChest("Item5002", 3);
  InChest("Item4001", 1);
  mChest->isExtraGainChest = true;
  ItemSwithDialog* dialog = OpenChest();
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  StepFrames(1);
  ASSERT_EQ(dialog->chestVo, mChest);
  EXPECT_TRUE(dialog->pickAllBtn->interactable());

  // The chest list shows the chest, the bag list the bag; a chest cell moves one unit.
  auto* chestList = dynamic_cast<ItemListCpBasic*>(dialog->GetAllSubComponentList().at(1).get());
  auto* bagList = dynamic_cast<ItemListCpBasic*>(dialog->GetAllSubComponentList().at(2).get());
  ASSERT_NE(chestList, nullptr);
  ASSERT_NE(bagList, nullptr);
  ASSERT_EQ(chestList->GetCells().size(), 2u);
  ASSERT_EQ(bagList->GetCells().size(), 1u);
  ItemCellRenderBasic* bread = nullptr;
  // Searched by id, since the order of the cells need not be the order in which the chest was
  // filled.
  for (ItemCellRenderBasic* cell : chestList->GetCells()) {
    if (cell->metaID == "Item5002") bread = cell;
  }
  ASSERT_NE(bread, nullptr);
  EXPECT_TRUE(Tap(bread));
  StepFrames(1);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5002"), 1);
  // The wood was there before and the bread is new, which makes two cells.
  EXPECT_EQ(bagList->GetCells().size(), 2u) << "both lists follow the chest's change";

  // Created just before closing, so lines from opening the dialog and moving the bread are not
  // counted.
  InventoryBus bus;
  dialog->Close();
  EXPECT_EQ(bus.Count("m67"), 1);
  // A recorded gain line ends in "@" and its delay; the two gains carry different delays, 0.3 and
  // 1.
  ASSERT_EQ(bus.Count("m6:" + RuleTextOf("Item5001", 2) + "@0.3"), 1) << ::testing::PrintToString(bus.seen());
  EXPECT_EQ(bus.Count("m6:" + RuleTextOf("Item1013", 6) + "@1"), 1) << ::testing::PrintToString(bus.seen());
  EXPECT_FALSE(mChest->isExtraGainChest);

  // The second opening and closing must announce the close again but pay nothing, as the flag was
  // cleared the first time.
  bus.Clear();
  OpenChest();
  StepFrames(1);
  FindShown(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG)->Close();
  EXPECT_EQ(bus.Count("m67"), 1);
  EXPECT_EQ(
      std::count_if(bus.seen().begin(), bus.seen().end(), [](const std::string& s) { return s.starts_with("m6:"); }), 0)
      << "the extra gain is paid once";
  // After two openings and two closings no pause lock may be left over.
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0);

  const Contents bagBefore = Of(player().bagList);
  const Contents chestBefore = Of(mChest->itemVoList);
  const auto saved = VoManger::instance().ToJsonObject();
  // From here on mChest and mBuilding still point to the records from before the reset. The chest
  // is therefore looked up again by its UID and compared with the copies taken above.
  VoManger::ResetInstance();
  VoManger::instance().FromJsonObject(saved);
  const MapVo& map = *VoManger::instance().mapVo;
  ASSERT_EQ(map.allBuildingVoList.size(), 1u);
  auto chest = map.allBuildingVoList[0]->GetStuffVoByUID<ChestVo>(CHEST_UID);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(Of(chest->itemVoList), chestBefore);
  EXPECT_EQ(Of(VoManger::instance().playerVo->bagList), bagBefore);
}

TEST_F(ChestTransferTest, AUidThatNamesNoChestClosesTheDialogWithALogLine) {
  ItemSwithDialog* dialog = OpenChest("no-such-chest");
  ASSERT_NE(dialog, nullptr);
  // The manager still hands the dialog back; these frames give it time to close itself.
  StepFrames(2);
  EXPECT_FALSE(IsShown(dialog));
  EXPECT_EQ(dialog->chestVo, nullptr);
  // The early close must also give back any pause lock.
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "no-such-chest")) << mLog->Dump();
}

TEST_F(ChestTransferTest, TheStorageBoxShowsWithoutArgumentsAndGivesItemsBack) {
  // This container belongs to the game record, not to a building on the map, so the dialog is
  // opened without a UID.
  std::shared_ptr<ChestVo> box = VoManger::instance().gameVo->storageBox;
  ItemPtr stored = NewStack("Item5004", 2);
  box->itemVoList.push_back(stored);
  auto* dialog = dynamic_cast<ItemSwithDialog*>(Manager().PopDialog(DialogConfig::PREFAB_SAFE_HOUSE_STORAGE));
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  StepFrames(1);
  EXPECT_EQ(dialog->chestVo, box);
  ASSERT_NE(dialog->saveAllBtn.get(), nullptr);
  EXPECT_FALSE(dialog->saveAllBtn->interactable()) << "nothing unworn in the bag";
  auto* list = dynamic_cast<ItemListCpBasic*>(dialog->GetAllSubComponentList().at(1).get());
  ASSERT_EQ(list->GetCells().size(), 1u);
  // Moves one of the two units into the bag, which gives the save-all button something to act on.
  EXPECT_TRUE(Tap(list->GetCells()[0]));
  StepFrames(1);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5004"), 1);
  EXPECT_TRUE(dialog->saveAllBtn->interactable());
  EXPECT_TRUE(Click(*dialog, "SaveAllBtn"));
  StepFrames(1);
  EXPECT_TRUE(player().bagList.empty());
  // The returned unit joins the record it came from (2, then 1, then 2 again) and does not start a
  // second stack.
  EXPECT_EQ(stored->num, 2);
  dialog->Close();
}

}  // namespace
