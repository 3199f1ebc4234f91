/*
 * Opens the repair, tool and bed workshop dialogs through the dialog manager and checks what they
 * show and what they let the player click. The dialog tests set the game and player records first
 * and then pop the dialog; a later change reaches an open dialog through a notification, or shows
 * at the next opening. Clicks are simulated on the real buttons, and their outcome is read back
 * from the records, from the notifications that WorkshopBus collects and from the pause count.
 * Timed effects are moved on by stepping frames, so the order of set-up, opening, click and
 * stepping matters in each test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QFToggleGroup.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/BedWorkshopDialog.h"
#include "game/ui/dialogs/SleepEffectManger.h"
#include "game/ui/dialogs/ToolWorkshopDialog.h"
#include "game/ui/dialogs/WorkshopCombinListCp.h"
#include "game/ui/dialogs/WorkshopCombineItemCellRender.h"
#include "game/ui/dialogs/WorkshopCostDisplay.h"
#include "game/ui/dialogs/WorkshopSleepInfoCellRender.h"
#include "game/ui/items/ItemIcon.h"
#include "tests/game/ui/WorkshopUiTest.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui_test::WorkshopBus;
using ui_test::WorkshopUiTest;

// A null part counts as inactive. EXPECT_TRUE therefore also proves that the part exists, while
// EXPECT_FALSE passes for a missing part as well as for a hidden one.
bool IsActive(const eng::Component* part) { return part && part->gameObject().activeInHierarchy(); }
bool IsActive(const eng::GameObject* object) { return object && object->activeInHierarchy(); }

class WorkshopDialogTest : public WorkshopUiTest {
 protected:
  // The cast gives null when no dialog came up or when it is of another type, so callers assert on
  // the result before they use it.
  static ToolWorkshopDialog* OpenTool() {
    return dynamic_cast<ToolWorkshopDialog*>(Manager().PopDialog(DialogConfig::PREFAB_TOOL_WORKSHOP_DIALOG));
  }
  // Searches the cells the list holds now, skipping empty slots and cells without an item. Null
  // means that the current sub type has no cell for the id. The pointer belongs to the list, so
  // look it up again after a refresh.
  static WorkshopCombineItemCellRender* CellOf(ToolWorkshopDialog& dialog, const std::string& id) {
    for (const auto& cell : dialog.listCp()->cells()) {
      if (cell && cell->GetCurrentMeta() && cell->GetCurrentMeta()->ID == id) return cell.get();
    }
    return nullptr;
  }
};

TEST(WorkshopCostDisplayTest, HoursAreWrittenInGeneralFormWithoutTrailingZeros) {
  // The argument is in seconds and is divided by 3600: 1800 gives 0.5 and 7200 gives 2 with no
  // decimal point. A third of an hour is cut to seven significant digits.
  EXPECT_EQ(WorkshopCostDisplay::HoursText(1800), "0.5");
  EXPECT_EQ(WorkshopCostDisplay::HoursText(7200), "2");
  EXPECT_EQ(WorkshopCostDisplay::HoursText(1200), "0.3333333");
  EXPECT_EQ(WorkshopCostDisplay::HoursText(5400), "1.5");
}

// The level one price is two Item1001, one Item5004, ten energy and an hour. The test meets these
// one at a time and opens the dialog anew after each change, so each check reads a freshly filled
// dialog.
TEST_F(WorkshopDialogTest, TheRepairDialogHidesSpareSlotsAndWaitsForEveryCost) {
  PutInBag("Item1001", 2);
  player().property.currentEnergy = 5;
  QFDialogBasic* dialog = Manager().PopDialog(DialogConfig::PREFAB_FIX_WORKSHOP_DIALOG, "Tool");
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  EXPECT_EQ(TextAt(*dialog, "TitleBar/Title")->text(),
            RuleText::FormatIndexed(EnglishText("Dialog_FixWorkshop_01"), {EnglishText("Tool_Name")}));
  EXPECT_EQ(TextAt(*dialog, "Time/TimeValue")->text(), "1 " + EnglishText("Common_Hour"));
  // Five energy does not cover the ten needed, so the cost is written in red. With ten it is
  // written plain, as checked further down.
  EXPECT_EQ(TextAt(*dialog, "Energy/EnergyValue")->text(), "<color=red>-10");
  EXPECT_TRUE(IsActive(dialog->transform().Find("Cost0")->gameObject().GetComponent<ItemIcon>()));
  EXPECT_TRUE(IsActive(&dialog->transform().Find("Cost1")->gameObject()));
  // Two kinds of item are needed, so slots 0 and 1 are filled and slots 2 and 3 must be switched
  // off.
  EXPECT_FALSE(IsActive(&dialog->transform().Find("Cost2")->gameObject()));
  EXPECT_FALSE(IsActive(&dialog->transform().Find("Cost3")->gameObject()));
  EXPECT_FALSE(ButtonAt(*dialog, "FixBtn")->interactable()) << "the water is missing and the energy is short";
  dialog->Close();
  PutInBag("Item5004", 1);
  dialog = Manager().PopDialog(DialogConfig::PREFAB_FIX_WORKSHOP_DIALOG, "Tool");
  EXPECT_FALSE(ButtonAt(*dialog, "FixBtn")->interactable()) << "the energy is still short";
  dialog->Close();
  // Exactly the price is enough: ten held against ten needed turns the red off and enables the
  // button.
  player().property.currentEnergy = 10;
  dialog = Manager().PopDialog(DialogConfig::PREFAB_FIX_WORKSHOP_DIALOG, "Tool");
  EXPECT_EQ(TextAt(*dialog, "Energy/EnergyValue")->text(), "-10");
  ASSERT_TRUE(Click(*dialog, "FixBtn"));
  EXPECT_EQ(game().toolWorkshopLevel, 1);
  EXPECT_FALSE(IsShown(dialog));
}

// Going from level one to two costs three Item1001 and 5400 seconds, shown as 1.5 hours. Level two
// is the last in the fixture's table, so the second opening shows the maximum text in place of the
// price.
TEST_F(WorkshopDialogTest, TheLevelUpAreaShowsTheNextPriceAndHidesItAtTheTop) {
  game().toolWorkshopLevel = 1;
  ToolWorkshopDialog* dialog = OpenTool();
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  EXPECT_EQ(dialog->workshopTitleTF->text(),
            RuleText::FormatIndexed(EnglishText("Dialog_WorkShop_02"), {EnglishText("Tool_Name"), "1"}));
  EXPECT_EQ(dialog->workshopLevelupTimeCostTF->text(), "1.5 " + EnglishText("Common_Hour"));
  EXPECT_TRUE(IsActive(dialog->canLevelupGroup.get()));
  EXPECT_FALSE(IsActive(dialog->reachMaxLevelTF.get()));
  // The bag has no Item1001 yet, so the button starts disabled; that makes the later change to
  // enabled meaningful.
  EXPECT_FALSE(dialog->levelupBtn->interactable());
  PutInBag("Item1001", 3);
  // The listeners run inside Broadcast, which is why the button can be checked on the next line
  // without stepping a frame.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE);
  EXPECT_TRUE(dialog->levelupBtn->interactable()) << "a bag change refreshes the open dialog";
  ASSERT_TRUE(dialog->levelupBtn->SimulateClick());
  EXPECT_EQ(game().toolWorkshopLevel, 2);
  EXPECT_FALSE(IsShown(dialog));
  dialog = OpenTool();
  EXPECT_TRUE(IsActive(dialog->reachMaxLevelTF.get()));
  EXPECT_FALSE(IsActive(dialog->canLevelupGroup.get()));
  // The picture is picked by level: at level two it is the sprite at index 2.
  EXPECT_EQ(dialog->icon->sprite(), dialog->displaySprites[2]);
}

// The level is left at its starting value, where the workshop still needs its repair. The title
// then takes the name alone, without a level number, and the time shown is the 3600 seconds of
// level one.
TEST_F(WorkshopDialogTest, ABrokenWorkshopOpenedDirectlyIsTitledBrokenAndOffersLevelOne) {
  ToolWorkshopDialog* dialog = OpenTool();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->workshopTitleTF->text(),
            RuleText::FormatIndexed(EnglishText("Dialog_WorkShop_08"), {EnglishText("Tool_Name")}));
  EXPECT_EQ(dialog->workshopLevelupTimeCostTF->text(), "1 " + EnglishText("Common_Hour"));
}

TEST_F(WorkshopDialogTest, OnlyTheShownDialogFollowsTheBagAndOnceHoweverOftenItWasOpened) {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  // Other listeners may already be registered, so the count is compared with this starting value
  // and not with zero.
  const int before = bus.GetListenerCount(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE);
  // Three rounds show that listeners do not pile up: if one opening left a listener behind, the
  // count after closing would no longer match the starting value.
  for (int i = 0; i < 3; ++i) {
    ToolWorkshopDialog* dialog = OpenTool();
    ASSERT_NE(dialog, nullptr);
    // The level-up area and the recipe list.
    EXPECT_EQ(bus.GetListenerCount(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE), before + 2);
    dialog->Close();
    EXPECT_EQ(bus.GetListenerCount(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE), before);
  }
}

TEST_F(WorkshopDialogTest, ATabShowsItsSubTypeAndEveryOpeningStartsOnTheDefault) {
  ToolWorkshopDialog* dialog = OpenTool();
  ASSERT_NE(dialog, nullptr);
  // The tab's object name carries the sub type, so SubType_3 must put the list on 3.
  eng::Transform* gear = dialog->transform().Find("Right/Tabs/SubType_3");
  ASSERT_NE(gear, nullptr);
  ASSERT_TRUE(gear->gameObject().GetComponent<eng::Toggle>()->SimulateClick());
  EXPECT_EQ(dialog->listCp()->currentSubType(), 3);
  EXPECT_NE(CellOf(*dialog, "Item2001"), nullptr);
  EXPECT_EQ(CellOf(*dialog, "Item4001"), nullptr);
  dialog->Close();
  // The dialog was closed while on sub type 3. Both the list and the highlighted tab have to
  // return to 1, or they would disagree about what is shown.
  dialog = OpenTool();
  EXPECT_EQ(dialog->listCp()->currentSubType(), 1);
  EXPECT_EQ(dialog->tabbar->currentTab(), "SubType_1");
  EXPECT_NE(CellOf(*dialog, "Item4001"), nullptr);
}

// Two different locks are told apart: Item4006 waits for an unlock kept in the app record, while
// Item4011 waits for a higher workshop level than the one set here.
TEST_F(WorkshopDialogTest, RecipeCellsShowTheLockThatApplies) {
  game().toolWorkshopLevel = 1;
  ToolWorkshopDialog* dialog = OpenTool();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->listCp()->currentSubType(), 1);
  WorkshopCombineItemCellRender* katana = CellOf(*dialog, "Item4006");  // a blueprint not yet bought
  ASSERT_NE(katana, nullptr);
  EXPECT_TRUE(IsActive(katana->diamondLockGroup.get()));
  EXPECT_FALSE(IsActive(katana->normalGroup.get()));
  WorkshopCombineItemCellRender* pistol = CellOf(*dialog, "Item4011");
  ASSERT_NE(pistol, nullptr);
  // Guards the choice of item: if the table let level one make it, the lock text checked below
  // would not apply.
  ASSERT_GT(pistol->GetCurrentMeta()->workShopLevel, 1);
  EXPECT_TRUE(IsActive(pistol->lockedTF.get()));
  EXPECT_EQ(pistol->lockedTF->text(),
            RuleText::FormatIndexed(EnglishText("Dialog_WorkShop_03"),
                                    {std::to_string(pistol->GetCurrentMeta()->workShopLevel), EnglishText("Tool_Name")}));
  VoManger::instance().appVo->unlockItemArray.push_back("Item4006");
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
  // The cell is looked up again because the refresh may have given the item another cell.
  katana = CellOf(*dialog, "Item4006");
  ASSERT_NE(katana, nullptr);
  EXPECT_FALSE(IsActive(katana->diamondLockGroup.get())) << "an unlock refreshes the open list";
}

// Baseball cap (sub type 3): 3 x Item1004; with the equipment multiplier 0.5 it needs 2.
TEST_F(WorkshopDialogTest, MakingCoversTheButtonForTwoRealSecondsThenCrafts) {
  game().toolWorkshopLevel = 1;
  game().equipSubTypeCostPercent = 0.5f;
  PutInBag("Item1004", 3);
  ToolWorkshopDialog* dialog = OpenTool();
  ASSERT_NE(dialog, nullptr);
  // Switches the list straight to sub type 3, where the cap is, without going through the tab.
  dialog->listCp()->Refresh(3);
  WorkshopCombineItemCellRender* cap = CellOf(*dialog, "Item2001");
  ASSERT_NE(cap, nullptr);
  // The label reads held/needed: 3 in the bag, and 3 x 0.5 = 1.5 rounded up to 2.
  ASSERT_EQ(cap->itemCostIconArray[0]->label->text(), "3/2");
  ASSERT_TRUE(cap->madeBtn->interactable());
  // An extra batch needs a percentage at least as high as the draw. A draw of 101 is above any
  // percentage up to 100, so exactly one cap is made.
  zs::test::ScriptedRandom::Install().QueueInt(101);
  // Created after the dialog has opened, so the list starts empty and the next check can demand
  // that the click sent one notification and nothing else.
  WorkshopBus bus;
  ASSERT_TRUE(cap->madeBtn->SimulateClick());
  EXPECT_EQ(bus.seen(), std::vector<std::string>{NotifyConfig::GUI_DISABLE_TOUCH});
  EXPECT_FLOAT_EQ(cap->cdCoverImg->fillAmount(), 1.0f);
  // At 60 frames a second this is 114 frames, just short of the two seconds. The cover must still
  // be partly filled and the bag untouched, as the materials are taken only by the craft itself.
  StepSeconds(1.9);
  EXPECT_EQ(bus.IndexOf("m60:Item2001"), -1) << "not before the cover has run out";
  EXPECT_GT(cap->cdCoverImg->fillAmount(), 0.0f);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item1004"), 3);
  // Twelve more frames make 126, or 2.1 seconds, which is past the end of the cover.
  StepSeconds(0.2);
  const int enable = bus.IndexOf(NotifyConfig::GUI_ENABLE_TOUCH);
  const int craft = bus.IndexOf("m60:Item2001");
  ASSERT_GE(enable, 0);
  EXPECT_GT(craft, enable) << "touches are free again before the craft";
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item1004"), 1) << "the ceiling of 1.5";
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item2001"), 1);
}

// ReBack returns true in both calls, so its result alone does not tell whether a dialog closed;
// IsShown does.
TEST_F(WorkshopDialogTest, TheBackKeyCannotCloseTheDialogUnderTheMakingCover) {
  game().toolWorkshopLevel = 1;
  PutInBag("Item1004", 3);
  ToolWorkshopDialog* dialog = OpenTool();
  ASSERT_NE(dialog, nullptr);
  dialog->listCp()->Refresh(3);
  WorkshopCombineItemCellRender* cap = CellOf(*dialog, "Item2001");
  ASSERT_NE(cap, nullptr);
  zs::test::ScriptedRandom::Install().QueueInt(101);
  WorkshopBus bus;
  ASSERT_TRUE(cap->madeBtn->SimulateClick());
  StepSeconds(1.0);
  EXPECT_TRUE(Manager().ReBack()) << "the key is taken";
  EXPECT_TRUE(IsShown(dialog)) << "but the dialog stays under the cover";
  // Together with the first second this makes 2.1 seconds, so the cover has run out and the craft
  // has been sent once.
  StepSeconds(1.1);
  EXPECT_EQ(bus.Count("m60:Item2001"), 1);
  EXPECT_TRUE(IsShown(dialog)) << "the craft ran with its dialog open";
  EXPECT_TRUE(Manager().ReBack());
  EXPECT_FALSE(IsShown(dialog)) << "after the cover the back key closes it";
}

// Three states are opened in turn: a bed not yet repaired, a bed at level one with little food in
// the player, and a player who still carries the rested buff.
TEST_F(WorkshopDialogTest, SleepOptionsFollowTheBedLevelAndTheRestedCover) {
  BedWorkshopDialog* dialog =
      dynamic_cast<BedWorkshopDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BED_WORKSHOP_DIALOG));
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  ASSERT_EQ(dialog->allSleepCellRender.size(), 3u);
  const std::string lock = RuleText::FormatIndexed(EnglishText("Dialog_WorkShop_03"), {"1", EnglishText("Bed_Name")});
  // Without a repaired bed every option is locked, and each names level one as the level needed.
  for (const auto& cell : dialog->allSleepCellRender) {
    ASSERT_NE(cell.get(), nullptr);
    EXPECT_EQ(cell->levelLockTF->text(), lock);
    EXPECT_FALSE(cell->sleepBtn->interactable());
  }
  dialog->Close();
  game().bedWorkshopLevel = 1;
  // Twenty hunger points lie between the costs of the first two options, 10 and 30. One opening
  // thus shows both an affordable option and one that is refused with a red cost.
  player().property.currentHungry = 20;
  dialog = dynamic_cast<BedWorkshopDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BED_WORKSHOP_DIALOG));
  auto& cells = dialog->allSleepCellRender;
  EXPECT_EQ(cells[0]->msg1TF->text(), RuleText::FormatIndexed(EnglishText("Dialog_WorkShop_06"), {"2"}));
  EXPECT_EQ(cells[0]->msg2TF->text(), RuleText::FormatIndexed(EnglishText("Dialog_WorkShop_07"), {"30", "20"}));
  EXPECT_EQ(cells[0]->hungryCostTF->text(), "-10");
  EXPECT_TRUE(cells[0]->sleepBtn->interactable());
  EXPECT_EQ(cells[1]->hungryCostTF->text(), "-<color=red>30</color>");
  EXPECT_FALSE(cells[1]->sleepBtn->interactable());
  EXPECT_FALSE(IsActive(cells[2]->normalGroup.get())) << "the fixture's bed has no third option";
  EXPECT_FALSE(cells[2]->sleepBtn->interactable());
  EXPECT_FALSE(IsActive(dialog->canNotSleepCover.get()));
  dialog->Close();
  // The cover depends on this buff being present: the opening before had none and showed no cover,
  // although the bed and the hunger are unchanged.
  player().AddBuffVo(BuffVo(GlobalConfig::BUFF_ID_NO_SLEEP, 999999, 100));
  dialog = dynamic_cast<BedWorkshopDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BED_WORKSHOP_DIALOG));
  EXPECT_TRUE(IsActive(dialog->canNotSleepCover.get()));
}

// The shipped screen layer's overlay holds game time for 4.6 real seconds after the bed dialog has closed.
TEST_F(WorkshopDialogTest, AfterASleepGameTimeStandsStillForTheOverlay) {
  auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/UI/GUIScreenLayer");
  ASSERT_NE(prefab, nullptr);
  eng::GameObject* layer = eng::Instantiate(*prefab, Manager().GetDialogRootTrans());
  zs::test::StepFrames(1);
  auto* effect = layer->GetComponentInChildren<SleepEffectManger>();
  ASSERT_NE(effect, nullptr) << mLog->Dump();
  EXPECT_FALSE(IsActive(effect->bg.get()));
  game().bedWorkshopLevel = 1;
  // Thirty per cent of 201 is 60.3, which is rounded down to 60, so the health ends at 160.
  player().property.maxBlood = 201;
  player().property.currentBlood = 100;
  auto* dialog = dynamic_cast<BedWorkshopDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BED_WORKSHOP_DIALOG));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->allSleepCellRender[0]->sleepBtn->SimulateClick());
  EXPECT_FALSE(IsShown(dialog));
  EXPECT_EQ(player().property.currentBlood, 160);
  EXPECT_NE(player().GetBuffVoByID(GlobalConfig::BUFF_ID_NO_SLEEP), nullptr);
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0) << "the dialog's pause is gone";
  // The overlay starts in the frame after the click. Up to then neither the closed dialog nor the
  // overlay holds a pause, hence the count of zero just above.
  zs::test::StepFrames(1);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_TRUE(IsActive(effect->bg.get()));
  // This is 270 frames, so the overlay is still inside its 4.6 seconds. It goes on although the
  // time scale is zero, which means it must run on real time; on game time it would never end.
  StepSeconds(4.5);
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 1);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  // Twelve more frames pass the end. The overlay must give its own pause lock back, otherwise the
  // game would stay frozen.
  StepSeconds(0.2);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0);
  EXPECT_GT(eng::Time::timeScale(), 0.0f);
  EXPECT_FALSE(IsActive(effect->bg.get()));
}

}  // namespace
