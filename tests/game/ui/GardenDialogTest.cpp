/*
 * Leads a garden plot through its dialogs, from repair over planting and speeding up to the
 * harvest, and checks the records behind them. Clicks on the dialogs change the bag, the energy,
 * the game clock and the plot, which the tests read back through game() and player(). Notices are
 * collected by WorkshopBus and counted after EndFrame(). The crop on offer depends on random
 * numbers, so these must be queued before the plant dialog is shown. Tests that begin after the
 * repair write the plot's fields directly.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/GardenHarvestDialog.h"
#include "game/ui/dialogs/GardenPlantDialog.h"
#include "tests/game/ui/WorkshopUiTest.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using ui_test::WorkshopBus;
using ui_test::WorkshopUiTest;

// Given both to the dialogs and to the record lookup, so that the two always mean the same plot.
constexpr int PLOT = 1;

// Looks at the whole chain of parents, so a group inside a hidden one counts as off. A null object
// counts as off too.
bool IsActive(const eng::GameObject* object) { return object && object->activeInHierarchy(); }

class GardenDialogTest : public WorkshopUiTest {
 protected:
  // Creates the record on first use, so a test may set its fields before any dialog has touched
  // the plot.
  static GardenVo& plot() { return *game().GetOrCreateGardenVo(PLOT); }
  static int Held(const std::string& id) { return player().GetBagNoDurabilityItemNumByMetaID(id); }
  static GardenHarvestDialog* OpenHarvest() {
    return dynamic_cast<GardenHarvestDialog*>(Manager().PopDialog(DialogConfig::PREFAB_GARDEN_HARVEST_DIALOG, PLOT));
  }
};

// One long run on purpose: each stage needs the state the stage before left behind, so the steps
// cannot be reordered.
TEST_F(GardenDialogTest, RepairPlantFertiliseAndHarvestAPlot) {
  WorkshopBus bus;
  PutInBag("Item1022", 10);
  PutInBag("Item5004", 3);
  PutInBag(GlobalConfig::FERTILIZER_META_ID, 1);
  player().property.currentEnergy = 100;

  // Repair: the "Garden" level-1 row of the fixture (2 x Item1022, 5 energy, 1800 s).
  QFDialogBasic* fix = Manager().PopDialog(DialogConfig::PREFAB_FIX_GARDEN_DIALOG, PLOT);
  ASSERT_NE(fix, nullptr) << mLog->Dump();
  EXPECT_EQ(TextAt(*fix, "TitleBar/Title")->text(),
            RuleText::FormatIndexed(EnglishText("Dialog_FixWorkshop_01"), {EnglishText("Garden_Name")}));
  // Read before the click, because the repair itself moves the clock by its 1800 s.
  const int beforeFix = game().date.secondFromStart;
  ASSERT_TRUE(Click(*fix, "FixBtn"));
  EXPECT_TRUE(plot().isAlreadyFixed);
  EXPECT_EQ(Held("Item1022"), 8);
  EXPECT_EQ(player().property.currentEnergy, 95);
  EXPECT_EQ(game().date.secondFromStart, beforeFix + 1800);
  EndFrame();
  EXPECT_EQ(bus.Count(NotifyConfig::GAME_VO_GARDEN_VO_CHANGE), 1);

  // Plant: the crop drawn at showing is the one planted; the clock stands still.
  zs::test::ScriptedRandom::Install().QueueInt(0);
  auto* plant = dynamic_cast<GardenPlantDialog*>(Manager().PopDialog(DialogConfig::PREFAB_GAME_PLANT_DIALOG, PLOT));
  ASSERT_NE(plant, nullptr) << mLog->Dump();
  // Later checks take duration, yield and id from this row, so they follow the drawn crop and not
  // fixed numbers.
  const MetaItem* crop = plant->mWantToPlantMeta;
  ASSERT_NE(crop, nullptr);
  EXPECT_EQ(crop->workShopType, "Garden");
  ASSERT_TRUE(plant->plantButton->interactable());
  const int planted = game().date.secondFromStart;
  ASSERT_TRUE(plant->plantButton->SimulateClick());
  EXPECT_FALSE(IsShown(plant));
  EXPECT_TRUE(plot().isDuringUse);
  EXPECT_EQ(plot().fruitMetaID, crop->ID);
  // The finish time is an absolute second of the game clock, not a remaining duration.
  EXPECT_EQ(plot().finishTime, planted + crop->timeCost);
  EXPECT_EQ(game().date.secondFromStart, planted);

  // Growing, less than one fertiliser's worth (21600 s) left: the speed-up view.
  game().date.AddSecond(crop->timeCost - 3600);
  // Opened only after the clock was moved, so the dialog finds 3600 s left to grow.
  GardenHarvestDialog* harvest = OpenHarvest();
  ASSERT_NE(harvest, nullptr) << mLog->Dump();
  EXPECT_TRUE(IsActive(harvest->speedUpGroup.get()));
  EXPECT_FALSE(IsActive(harvest->harvestGroup.get()));
  // The three values are days, hours and minutes: 3600 s make 0, 1 and 0.
  EXPECT_EQ(harvest->remainTimeTF->text(), RuleText::FormatIndexed(EnglishText("GardenHarvestDialog_01"), {"0", "1", "0"}));
  EXPECT_EQ(harvest->fertilizerNumTF->text(), "1/1");
  EXPECT_EQ(harvest->icon->sprite()->name(), "Img/Garden/WorkToolPlants_2");
  ASSERT_TRUE(harvest->speedUpBtn->SimulateClick());
  EXPECT_TRUE(IsShown(harvest)) << "the dialog stays open";
  // One fertiliser takes off up to 21600 s, more than the 3600 left, so a single piece is used up
  // and the crop is ripe.
  EXPECT_EQ(Held(GlobalConfig::FERTILIZER_META_ID), 0);
  EXPECT_FALSE(IsActive(harvest->speedUpGroup.get()));
  EXPECT_TRUE(IsActive(harvest->harvestGroup.get())) << "ripe at once";
  EXPECT_FALSE(IsActive(&harvest->remainTimeTF->gameObject()));
  EXPECT_EQ(harvest->gainItemNumTF->text(), "x" + std::to_string(crop->gainNum));
  EndFrame();
  EXPECT_EQ(bus.Count("m5:" + EnglishText("FlyMsg_14")), 1);

  // Harvest: gainNum of the crop, and the plot is empty again without another repair.
  ASSERT_TRUE(Click(*harvest, "Harvest/HarvestBtn"));
  EXPECT_FALSE(IsShown(harvest));
  EXPECT_EQ(Held(crop->ID), crop->gainNum);
  EXPECT_TRUE(plot().isAlreadyFixed);
  EXPECT_FALSE(plot().isDuringUse);
  EXPECT_TRUE(plot().fruitMetaID.empty());
  // The harvest puts back the marker for an empty plot, while the repair flag above stays set.
  EXPECT_EQ(plot().finishTime, GardenVo::NO_FINISH_TIME);
}

TEST_F(GardenDialogTest, WithoutFertiliserTheSpeedUpIsShownEmptyAndOff) {
  plot().isAlreadyFixed = true;
  plot().isDuringUse = true;
  plot().fruitMetaID = "Item5017";
  // 90000 s are one day of 86400 s and one hour, which the label shows as 1, 1 and 0.
  plot().finishTime = game().date.secondFromStart + 90000;
  GardenHarvestDialog* harvest = OpenHarvest();
  ASSERT_NE(harvest, nullptr);
  EXPECT_EQ(harvest->fertilizerNumTF->text(), "<color=red>0</color>/1");
  EXPECT_FALSE(harvest->speedUpBtn->interactable());
  EXPECT_EQ(harvest->remainTimeTF->text(), RuleText::FormatIndexed(EnglishText("GardenHarvestDialog_01"), {"1", "1", "0"}));
}

TEST_F(GardenDialogTest, EachShowingOfThePlantDialogDrawsItsCropAgain) {
  plot().isAlreadyFixed = true;
  auto& random = zs::test::ScriptedRandom::Install();
  // Two different numbers, one for each showing. If the dialog kept its first crop, the set below
  // would hold one id instead of two.
  random.QueueInt(0);
  random.QueueInt(2);
  std::set<std::string> offered;
  for (int i = 0; i < 2; ++i) {
    auto* plant = dynamic_cast<GardenPlantDialog*>(Manager().PopDialog(DialogConfig::PREFAB_GAME_PLANT_DIALOG, PLOT));
    ASSERT_NE(plant, nullptr);
    ASSERT_NE(plant->mWantToPlantMeta, nullptr);
    offered.insert(plant->mWantToPlantMeta->ID);
    // Closed before the next round, so that the second call is a new showing and draws again.
    plant->Close();
  }
  EXPECT_EQ(offered.size(), 2u);
}

}  // namespace
