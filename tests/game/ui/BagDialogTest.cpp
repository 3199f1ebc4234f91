/*
 * Plays through the bag dialog and the smaller dialogs around it, as a player would by tapping.
 * Items are put in the bag first, a dialog is opened through the manager, and buttons are clicked
 * on the live objects. Results are checked both in the player's records and in what the dialogs
 * show. Two pieces of shared state run through the tests: worn items, which decide what a slot
 * offers, and the pause lock count, which has to match the dialogs still open.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/BagItemInfoDialog.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "game/ui/dialogs/ItemInfoDialog.h"
#include "game/ui/dialogs/PlayerBagDialog.h"
#include "game/ui/dialogs/PlayerBagListCp.h"
#include "game/ui/dialogs/PlayerBagSwithWearPanelCp.h"
#include "game/ui/dialogs/PlayerWearItem.h"
#include "game/ui/dialogs/PlayerWearableItemCellRender.h"
#include "game/ui/items/ItemCellRenderBasic.h"
#include "game/ui/items/ItemIcon.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ui_test::InventoryBus;
using ui_test::InventoryUiTest;
using zs::test::StepFrames;
using ItemPtr = std::shared_ptr<ItemVo>;

class BagDialogTest : public InventoryUiTest {
 protected:
  PlayerBagDialog* OpenBag() {
    auto* bag = dynamic_cast<PlayerBagDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BAG_DIALOG));
    // One frame passes before the dialog is handed out. The pointer is null if the dialog could
    // not be opened, so callers check it before use.
    StepFrames(1);
    return bag;
  }
  static PlayerWearItem* SlotAt(PlayerBagDialog& bag, const std::string& name) {
    // The names are those of the objects below "Inventory". Null covers both a wrong name and an
    // object without the component.
    eng::Transform* t = bag.transform().Find("Inventory/" + name);
    return t ? t->gameObject().GetComponent<PlayerWearItem>() : nullptr;
  }
  // The pointers belong to the panel's cells. Fetch them again after equipping something, since
  // the list is then refreshed and its order can change.
  static std::vector<PlayerWearableItemCellRender*> Candidates(PlayerBagDialog& bag) {
    std::vector<PlayerWearableItemCellRender*> out;
    for (const auto& cell : bag.wearPanel()->cells()) out.push_back(cell.get());
    return out;
  }
  static bool Tap(eng::Component* target) {
    // A null target gives false, so a slot that was not found fails the caller's assertion instead
    // of crashing. A button that refuses the click gives false as well.
    auto* button = target ? target->gameObject().GetComponent<eng::Button>() : nullptr;
    return button && button->SimulateClick();
  }
};

TEST_F(BagDialogTest, TapAWeaponSlotAndEquipFromTheCandidateCell) {
  ItemPtr knife = PutInBag("Item4001", 1);
  ItemPtr bat = PutInBag("Item4002", 1);
  PutInBag("Item5001", 3);
  PlayerBagDialog* bag = OpenBag();
  ASSERT_NE(bag, nullptr) << mLog->Dump();
  EXPECT_EQ(bag->panelDisplayType(), PlayerBagDialog::PANEL_SHOW_TYPE::INVENTORY);
  PlayerWearItem* slot = SlotAt(*bag, "WeaponSlot1");
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(Tap(slot));
  EXPECT_EQ(bag->panelDisplayType(), PlayerBagDialog::PANEL_SHOW_TYPE::CHANGE_WEAR);
  auto candidates = Candidates(*bag);
  ASSERT_EQ(candidates.size(), 2u) << "the two weapons, not the food";
  EXPECT_FALSE(bag->wearItemListNoFitDesc->activeSelf());
  // Does not rely on the order of the two weapons; the assertion below confirms that the bat was
  // really found.
  PlayerWearableItemCellRender* batCell = candidates[0]->GetItemVo() == bat ? candidates[0] : candidates[1];
  ASSERT_EQ(batCell->GetItemVo(), bat);
  EXPECT_TRUE(batCell->equipmentBtn->gameObject().activeSelf());
  EXPECT_FALSE(batCell->demountBtn->gameObject().activeSelf());

  // Created just before the click, so that it counts the messages of this one change and not those
  // of the setup.
  InventoryBus bus;
  ASSERT_TRUE(batCell->equipmentBtn->SimulateClick());
  StepFrames(2);
  // The number in the slot's name is the index in weaponList. The bat goes to index 1, the tapped
  // slot, although index 0 is free.
  EXPECT_EQ(player().weaponList[1], bat);
  EXPECT_EQ(player().weaponList[0], nullptr);
  EXPECT_EQ(player().weaponList[2], nullptr);
  EXPECT_TRUE(bat->isWear());
  EXPECT_FALSE(knife->isWear());
  EXPECT_EQ(bus.Count("m42"), 1);

  // Both lists follow: the bag cell carries the mark, the slot's own item offers removal.
  bool marked = false;
  for (ItemCellRenderBasic* cell : bag->bagList()->GetCells()) {
    if (cell->vo == bat) marked = cell->isWear && cell->wearIcon->activeSelf();
  }
  EXPECT_TRUE(marked);
  // Still two entries: a worn item stays on offer in its own slot, where its cell shows the
  // removal button instead of the equip button.
  candidates = Candidates(*bag);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates.back()->GetItemVo(), bat) << "the slot's own item is listed last";
  EXPECT_TRUE(candidates.back()->demountBtn->gameObject().activeSelf());
  EXPECT_EQ(slot->GetItemVo(), bat);
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();

  ASSERT_TRUE(Click(*bag, "ChangeWear/BackBtn"));
  EXPECT_EQ(bag->panelDisplayType(), PlayerBagDialog::PANEL_SHOW_TYPE::INVENTORY);
  EXPECT_FALSE(bag->selectFrameCover->activeSelf());
}

// Which bag items each slot kind offers.
struct OfferCase {
  // Used both to find the slot and as the name of the generated test, so it may hold only letters,
  // digits and underscores.
  const char* slot;
  // Compared element by element, so the order counts as well as the content.
  std::vector<std::string> offered;
};

// Lets the test framework print a failing case by its slot name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const OfferCase& c) { return out << c.slot; }

class SlotOffers : public BagDialogTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SlotOffers, OnlyUnwornItemsOfTheSlotsKind) {
  // One item for each kind of slot, plus Item1001, which no slot in the table offers.
  for (const char* id : {"Item2001", "Item2011", "Item2021", "Item4001", "Item3001", "Item5001", "Item1001"})
    PutInBag(id, 1);
  ItemPtr wornElsewhere = PutInBag("Item4002", 1);
  // Worn through the mediator before the bag is opened. The 2 is the weapon slot, which makes the
  // bat its own item there and a foreign one in weapon slot 0.
  BagDialogMediator::ChangeWearItem(static_cast<int>(MetaItem::ITEM_WEAR_TYPE::WEAPON), 2, wornElsewhere);
  PlayerBagDialog* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  PlayerWearItem* slot = SlotAt(*bag, GetParam().slot);
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(Tap(slot));
  std::vector<std::string> offered;
  for (PlayerWearableItemCellRender* cell : Candidates(*bag)) offered.push_back(cell->GetItemVo()->metaID);
  EXPECT_EQ(offered, GetParam().offered);
  // The no-fit text and the list exclude each other: exactly one of them has something to show.
  EXPECT_EQ(bag->wearItemListNoFitDesc->activeSelf(), offered.empty());
}

// Comparing the two weapon rows shows the rule: slot 0 offers the knife alone, while slot 2 offers
// the knife and then its own bat, last in the list. The generated names come from the slot, so a
// second row for the same slot would clash with the first.
INSTANTIATE_TEST_SUITE_P(Table, SlotOffers,
                         ::testing::Values(OfferCase{"HatSlot", {"Item2001"}}, OfferCase{"ShirtSlot", {"Item2011"}},
                                           OfferCase{"BagSlot", {"Item2021"}},
                                           // the bat is worn in weapon slot 2: offered there only
                                           OfferCase{"WeaponSlot0", {"Item4001"}},
                                           OfferCase{"WeaponSlot2", {"Item4001", "Item4002"}},
                                           // lower sort order first: the food (710) before the throwable (810)
                                           OfferCase{"QuickSlot0", {"Item5001", "Item3001"}}),
                         [](const auto& info) { return std::string(info.param.slot); });

TEST_F(BagDialogTest, AnEmptySlotWithNothingToFitShowsOnlyTheNoFitText) {
  // Four of an item that fits no slot: the bag is not empty, yet the list of candidates is.
  PutInBag("Item1001", 4);
  PlayerBagDialog* bag = OpenBag();
  ASSERT_TRUE(Tap(SlotAt(*bag, "HatSlot")));
  EXPECT_TRUE(Candidates(*bag).empty());
  EXPECT_TRUE(bag->wearItemListNoFitDesc->activeSelf());
}

TEST_F(BagDialogTest, ABagCellOpensTheItemInfoWithTheActionsOfItsKind) {
  ItemPtr beans = PutInBag("Item5001", 2);
  PlayerBagDialog* bag = OpenBag();
  ASSERT_EQ(bag->bagList()->GetCells().size(), 1u);
  ASSERT_TRUE(Tap(bag->bagList()->GetCells()[0]));
  auto* info = dynamic_cast<BagItemInfoDialog*>(FindShown(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->record(), beans);
  EXPECT_EQ(TextAt(*info, "TitleBar/Name")->text(), EnglishText("Item5001_Name"));
  // The bag and the info dialog each hold one pause lock. Closing the info must give back just its
  // own, which leaves 1.
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 2);
  ASSERT_TRUE(Click(*info, "Buttons/WearBtn"));
  StepFrames(1);
  // A food goes into the quick slots, here the first one, and the info closes by itself after the
  // change.
  EXPECT_EQ(player().useableItemList[0], beans);
  EXPECT_FALSE(IsShown(info));
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 1);
}

// Which buttons the bag item info shows for each kind of item, worn or not.
struct ButtonsCase {
  const char* item;
  bool worn;
  // The table fills these by position, so their order must not change: for an unworn Item5001,
  // "false, true, false, true" means wear and use are shown while ok and takeOff are hidden.
  bool ok, wear, takeOff, use;
};

std::ostream& operator<<(std::ostream& out, const ButtonsCase& c) { return out << c.item << (c.worn ? " worn" : ""); }

class InfoButtons : public InventoryUiTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(InfoButtons, FitTheItemsKind) {
  const ButtonsCase& c = GetParam();
  ItemPtr vo = PutInBag(c.item, 1);
  // Done before the dialog opens, since the buttons are checked as they stand on opening.
  if (c.worn) BagDialogMediator::ToggleWear(vo);
  auto* info = dynamic_cast<BagItemInfoDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG, vo));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->okBtn->gameObject().activeSelf(), c.ok);
  EXPECT_EQ(info->wearBtn->gameObject().activeSelf(), c.wear);
  EXPECT_EQ(info->takeOffBtn->gameObject().activeSelf(), c.takeOff);
  EXPECT_EQ(info->useBtn->gameObject().activeSelf(), c.use);
}

// Ok appears for the item that can neither be worn nor used. Wear and take off swap with the worn
// state, and use depends on the kind alone: Item5001 keeps it in both of its rows.
INSTANTIATE_TEST_SUITE_P(Table, InfoButtons,
                         ::testing::Values(ButtonsCase{"Item1001", false, true, false, false, false},
                                           ButtonsCase{"Item2001", false, false, true, false, false},
                                           ButtonsCase{"Item3001", true, false, false, true, false},
                                           ButtonsCase{"Item4001", false, false, true, false, false},
                                           ButtonsCase{"Item5001", false, false, true, false, true},
                                           ButtonsCase{"Item5001", true, false, false, true, true}),
                         [](const auto& info) {
                           // Item5001 occurs twice, and the suffix keeps the two test names apart,
                           // as Item5001 and Item5001Worn.
                           return std::string(info.param.item) + (info.param.worn ? "Worn" : "");
                         });

TEST_F(InventoryUiTest, UsingTheLastUnitOfAFoodRemovesItAndClosesTheInfo) {
  // Set low so that eating has room to raise it. The check asks for a rise, not an amount, and so
  // does not depend on the item's tuning.
  player().property.currentHungry = 10;
  ItemPtr beans = PutInBag("Item5001", 1);
  auto* info = dynamic_cast<BagItemInfoDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG, beans));
  ASSERT_TRUE(Click(*info, "Buttons/UseBtn"));
  EXPECT_TRUE(player().bagList.empty());
  EXPECT_GT(player().property.currentHungry, 10);
  EXPECT_FALSE(IsShown(info));
}

TEST_F(InventoryUiTest, TheItemInfoNamesASkillWithItsLevelAndAnItemWithoutOne) {
  VoManger::instance().appVo->LevelUpSkill("Skill02");
  VoManger::instance().appVo->LevelUpSkill("Skill02");
  // The empty item pointer means that only an id is known, not a record in the bag; the button
  // then reads OK.
  auto* info = dynamic_cast<ItemInfoDialog*>(
      Manager().PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, std::string("Skill02"), ItemPtr()));
  ASSERT_NE(info, nullptr);
  // Read back instead of assumed to be 2, so the expected text follows whatever level the two
  // calls led to.
  const int level = VoManger::instance().appVo->GetSkillNowLevel("Skill02");
  EXPECT_EQ(TextAt(*info, "TitleBar/Name")->text(), EnglishText("Skill02_Name") + " Lv " + std::to_string(level));
  EXPECT_EQ(TextAt(*info, "Buttons/GreenBtn/Label")->text(), EnglishText("Button_OK"));
  // Opening the dialog again refills the same object, so info stays valid and shows the new texts.
  Manager().PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, std::string("Skill05"), ItemPtr());
  EXPECT_EQ(TextAt(*info, "TitleBar/Name")->text(), EnglishText("Skill05_Name") + " Lv 0") << "never learned";
  Manager().PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, std::string("Item4001"), ItemPtr());
  EXPECT_EQ(TextAt(*info, "TitleBar/Name")->text(), EnglishText("Item4001_Name"));
  EXPECT_EQ(TextAt(*info, "DescFrame/Desc")->text(), EnglishText("Item4001_Desc"));
  // Passing the record along with the id turns the button into Use, and the click takes one unit
  // from that record: 2 becomes 1.
  ItemPtr bread = PutInBag("Item5002", 2);
  Manager().PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, std::string("Item5002"), bread);
  EXPECT_EQ(TextAt(*info, "Buttons/GreenBtn/Label")->text(), EnglishText("Button_Use"));
  ASSERT_TRUE(Click(*info, "Buttons/GreenBtn"));
  EXPECT_EQ(bread->num, 1);
}

TEST_F(InventoryUiTest, TheBuffInfoShowsTheBuffsTexts) {
  QFDialogBasic* info = Manager().PopDialog(DialogConfig::PREFAB_BUFF_INFO_DIALOG, std::string("Buff002"));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(TextAt(*info, "TitleBar/Name")->text(), EnglishText("Buff002_Name"));
  EXPECT_EQ(TextAt(*info, "DescFrame/Desc")->text(), EnglishText("Buff002_Desc"));
  ASSERT_TRUE(Click(*info, "Buttons/OkBtn"));
  EXPECT_FALSE(IsShown(info));
}

// A message box shown with three arguments and then with two: cancel runs
// nothing of the first show; a confirm action that opens the bag keeps the
// game paused by the bag.
TEST_F(InventoryUiTest, AMessageBoxCancelRunsNoStaleActionAndAConfirmThatOpensTheBagKeepsOnePause) {
  using Action = std::function<void()>;
  // Shared by the actions of the first two showings, so a single leftover call from either would
  // make it differ from 0.
  int ran = 0;
  // The first showing hands over two actions. The second passes one, and the other must not
  // survive from here.
  Manager().PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, std::string("Quit?"), Action([&] { ++ran; }),
                      Action([&] { ++ran; }));
  ASSERT_TRUE(Manager().ReBack()) << "the back key closes it without an action";
  auto* box = dynamic_cast<CommonMsgDialog*>(
      Manager().PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, std::string("Sure?"), Action([&] { ++ran; })));
  ASSERT_NE(box, nullptr);
  // One lock, not two: the showing closed by the back key has already released its own.
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 1);
  ASSERT_TRUE(Click(*box, "CancelBtn"));
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(IsShown(box));
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0);

  box = dynamic_cast<CommonMsgDialog*>(
      Manager().PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, std::string("Open the bag?"),
                          Action([] { QFDialogManger::instance()->PopDialog(DialogConfig::PREFAB_BAG_DIALOG); })));
  ASSERT_TRUE(Click(*box, "OkBtn"));
  EXPECT_FALSE(IsShown(box));
  EXPECT_NE(FindShown(DialogConfig::PREFAB_BAG_DIALOG), nullptr);
  // The box has released its lock and the bag holds one. Reading 0 would mean the game runs behind
  // the open bag; 2 would mean it stays paused after the bag closes.
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 1);
}

}  // namespace
