// Draws the workshop, bed, repair and garden dialogs into PNG files of the
// build folder, in English and in Chinese, with the shipped tables, and
// checks that each dialog's parts stay on its panel.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/ui/Toggle.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ToolWorkshopDialog.h"
#include "game/ui/dialogs/WorkshopCombinListCp.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/game/ui/DialogScreenshotTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenshotFile.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

using ui_test::InventoryUiTest;
using zs::test::StepFrames;

// Reads a table from the content folder of the build, so the content has to be built first. A file
// that cannot be opened gives an empty string and no failure at this point.
std::string Shipped(const std::string& name) {
  std::ifstream in(std::filesystem::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" / (name + ".json"));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds on InventoryUiTest and not on WorkshopUiTest, because the latter loads the small fixture
// table, whereas these pictures need the shipped one. The test parameter is the language.
class WorkshopScreenshots : public ui_test::DialogScreenshotTest<InventoryUiTest> {
 protected:
  void SetUp() override {
    DialogScreenshotTest::SetUp();
    // A fatal failure in the base only leaves the base's SetUp. Without this check the code below
    // would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    {
      // The inner scope ends this capture right after the table is loaded, so it does not swallow
      // messages of the test itself.
      zs::test::LogCapture quiet;
      MetaWorkshopConfig::instance().Initialize(Shipped("WorkshopConfig"));
    }
    // A run some days in: a bag of materials, a tired and hungry player.
    for (auto [id, n] : {std::pair{"Item1001", 9}, {"Item1002", 4}, {"Item1003", 6}, {"Item1004", 5}, {"Item1006", 2},
                         {"Item1022", 3}, {"Item5004", 2}, {"Item1023", 1}}) {
      PutInBag(id, n);
    }
    player().property.currentEnergy = 40;
    player().property.currentHungry = 25;
    EndFrame();
  }
  // Also closes the dialog, so the pointer must not be used afterwards and the next dialog is
  // opened on its own.
  void Shot(QFDialogBasic* dialog, const std::string& name) { mShots->ShotAndClose(dialog, name); }
};

TEST_P(WorkshopScreenshots, WorkshopsBedAndGarden) {
  GameVo& game = *VoManger::instance().gameVo;
  // Taken before the levels are raised below, since a repair belongs to a workshop that is still
  // at its starting level.
  Shot(Manager().PopDialog(DialogConfig::PREFAB_FIX_WORKSHOP_DIALOG, "Tool"), "workshop-fix");
  game.toolWorkshopLevel = 2;
  game.foodWorkshopLevel = 1;
  game.bedWorkshopLevel = 2;
  Shot(Manager().PopDialog(DialogConfig::PREFAB_TOOL_WORKSHOP_DIALOG), "workshop-tool");
  auto* tool = dynamic_cast<ToolWorkshopDialog*>(Manager().PopDialog(DialogConfig::PREFAB_TOOL_WORKSHOP_DIALOG));
  ASSERT_NE(tool, nullptr);
  auto* gearTab = tool->transform().Find("Right/Tabs/SubType_3");
  ASSERT_NE(gearTab, nullptr);
  ASSERT_TRUE(gearTab->gameObject().GetComponent<eng::Toggle>()->SimulateClick());
  EXPECT_EQ(tool->listCp()->currentSubType(), 3) << "the tab names its sub type";
  Shot(tool, "workshop-tool-gear");
  Shot(Manager().PopDialog(DialogConfig::PREFAB_FOOD_WORKSHOP_DIALOG), "workshop-food");
  Shot(Manager().PopDialog(DialogConfig::PREFAB_BED_WORKSHOP_DIALOG), "workshop-bed");
  // Asks the table for the top level, so the picture shows the maximum state even if the shipped
  // table gains levels.
  game.toolWorkshopLevel = MetaWorkshopConfig::instance().GetWorkshopMaxLevel("Tool");
  Shot(Manager().PopDialog(DialogConfig::PREFAB_TOOL_WORKSHOP_DIALOG), "workshop-tool-max");

  Shot(Manager().PopDialog(DialogConfig::PREFAB_FIX_GARDEN_DIALOG, 0), "garden-fix");
  // One garden record is led through its states by hand: repaired, planted, growing and ripe. Each
  // state has to be set before its dialog is opened.
  auto& plot = *game.GetOrCreateGardenVo(0);
  plot.isAlreadyFixed = true;
  // A scripted draw keeps chance out of the picture.
  zs::test::ScriptedRandom::Install().QueueInt(1);
  Shot(Manager().PopDialog(DialogConfig::PREFAB_GAME_PLANT_DIALOG, 0), "garden-plant");
  plot.isDuringUse = true;
  plot.fruitMetaID = "Item5018";
  // A finish time ahead of the clock means growing. Setting it equal to the clock, as done below,
  // is the earliest moment at which the plot counts as ripe.
  plot.finishTime = game.date.secondFromStart + 100000;
  Shot(Manager().PopDialog(DialogConfig::PREFAB_GARDEN_HARVEST_DIALOG, 0), "garden-growing");
  plot.finishTime = game.date.secondFromStart;
  Shot(Manager().PopDialog(DialogConfig::PREFAB_GARDEN_HARVEST_DIALOG, 0), "garden-ripe");
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// Half-way through: the bars closed, the screen black, the message shown.
TEST_P(WorkshopScreenshots, SleepOverlay) {
  auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/UI/GUIScreenLayer");
  ASSERT_NE(prefab, nullptr);
  ASSERT_NE(eng::Instantiate(*prefab, Manager().GetDialogRootTrans()), nullptr);
  StepFrames(1);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GUI_SHOW_SLEEP_EFFECT);
  // At 60 frames a second 150 frames are 2.5 seconds, close to the middle of the 4.6 seconds the
  // overlay lasts. The second 150 take it past its end, so errors raised while it finishes are
  // counted too.
  StepFrames(150);
  // The language is part of the name, so the second run does not overwrite the first one's
  // picture.
  const auto file = zs::test::FreshScreenshotFile(std::string("sleep-overlay-") + GetParam() + ".png");
  ASSERT_TRUE(mFrame->device().SaveScreenshot(file));
  StepFrames(150);
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// The suffixes become EN and ZH. Test names must be unique, so another language with the same
// first two letters would need a longer suffix.
INSTANTIATE_TEST_SUITE_P(Languages, WorkshopScreenshots, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
