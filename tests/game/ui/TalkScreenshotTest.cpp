// Draws the NPC trade, the talk, the floor choice and the mission dialogs
// into PNG files of the build folder, in English and in Chinese.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/QFResource.h"
#include "game/ui/npcbar/NPCInteractiveBar.h"
#include "engine/ui/Button.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/data/rules/TradeItemData.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/TradeDialogDTO.h"
#include "game/ui/dialogs/TradeItemCellRender.h"
#include "game/ui/dialogs/TradeListCp.h"
#include "game/ui/dialogs/TradeNPCDialog.h"
#include "tests/game/ui/DialogScreenshotTest.h"
#include "tests/game/ui/TalkUiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using ui_test::TalkUiTest;

// Each test body runs once for each language in the suite list below. FindShown, Manager and the
// log come from the dialog fixture, the game records and tables from the talk fixture.
class TalkScreenshots : public ui_test::DialogScreenshotTest<TalkUiTest> {
 protected:
  void Shot(const std::string& name) { mShots->Shot(name); }
  // The dialog is looked up at the moment of the call, so it must already be open. FindShown
  // yields null for a dialog that is absent or whose cover is inactive.
  void ShotAndClose(const char* asset, const std::string& name) { mShots->ShotAndClose(FindShown(asset), name, 2); }
};

TEST_P(TalkScreenshots, TradeTalkFloorsAndMissions) {
  // Eleven of these 26 are offered below and 15 stay behind, so the player's bag list and offer
  // list both have something to draw.
  PutInBag("Item1002", 26);
  PutInBag("Item5001", 4);
  PutInBag("Item4001", 1, 55);
  // Relationship 12 is below the 15 that the weapon in this NPC's stock needs, so the picture also
  // contains a covered cell.
  auto* trade = dynamic_cast<TradeNPCDialog*>(Manager().PopDialog(DialogConfig::PREFAB_NPC_TRADE_DIALOG, NewNpc("NPC08", 12)));
  ASSERT_NE(trade, nullptr) << mLog->Dump();
  // An offer on both sides: one unit from the stock, eleven from the bag.
  auto tapFirst = [&](TradeNPCDialogConfig::TYPE kind, const std::string& id) {
    // The walk ends at the first match, so one call moves one unit even when an item fills several
    // cells, as the 25 Item1003 do with 10, 10 and 5.
    for (TradeItemCellRender* cell : trade->dto()->GetListCpByType(kind)->GetCells()) {
      if (cell->data->metaID == id) {
        cell->gameObject().GetComponent<eng::Button>()->SimulateClick();
        return;
      }
    }
  };
  tapFirst(TradeNPCDialogConfig::TYPE::NPC_BAG_ITEM, "Item1003");
  // Eleven units worth 1 stand against one unit worth 10, which the NPC still calls fair. The cell
  // is looked up again for every tap, because the lists change in between.
  for (int i = 0; i < 11; ++i) tapFirst(TradeNPCDialogConfig::TYPE::PLAYER_BAG_ITEM, "Item1002");
  ShotAndClose(DialogConfig::PREFAB_NPC_TRADE_DIALOG, "npc-trade");

  Manager().PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, std::string("Dialogue036"), false);
  ShotAndClose(DialogConfig::PREFAB_GAMETALK_DIALOG, "talk");

  Manager().PopDialog(DialogConfig::PREFAB_ELECATOR_CHOICE_FLOOR, 1, 7);
  ShotAndClose(DialogConfig::PREFAB_ELECATOR_CHOICE_FLOOR, "floor-choice");

  // PutInBag does not merge, so this is a second record beside the four from the start, five units
  // in all.
  PutInBag("Item5001", 1);
  Manager().PopDialog(DialogConfig::PREFAB_MISSION_TRADE_DIALOG, std::string("MissionItem11"));
  ShotAndClose(DialogConfig::PREFAB_MISSION_TRADE_DIALOG, "mission-trade");

  Manager().PopDialog(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, std::string("MissionItem11"), false);
  ShotAndClose(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, "mission-item");

  // The clock is set before each entry, so the three are made at different times: day count 3 at
  // 07:40, then half an hour later at 08:10, then at 09:10.
  game().date.secondFromStart = 3 * 86400 + 7 * 3600 + 40 * 60;
  game().TryToAddHistory("Dialogue036", TalkHistoryVo::TYPE_DIALOGUE);
  game().date.secondFromStart += 1800;
  game().TryToAddHistory("MissionItem11", TalkHistoryVo::TYPE_MISSION_ITEM);
  game().date.secondFromStart += 3600;
  game().TryToAddHistory("Dialogue030", TalkHistoryVo::TYPE_DIALOGUE);
  Manager().PopDialog(DialogConfig::PREFAB_MISSION_HISTORY_DIALOG);
  Shot("mission-history");
  // The capture has been running since SetUp, so an error logged by an earlier dialog of this test
  // is counted here too.
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// The NPC's buttons over a stand-in NPC, and both action marks, in the world.
TEST_P(TalkScreenshots, NpcBarAndActionMarks) {
  eng::GameObject* camera = eng::GameObject::FindWithTag("MainCamera");
  ASSERT_NE(camera, nullptr);
  camera->GetComponent<eng::Camera>()->SetOrthographicSize(3.6f);
  camera->transform().SetPosition({0.0f, 1.6f, -10.0f});
  // NpcBar fails the test and returns null when the prefab or its bar is missing, and it only
  // initializes the bar; showing it is left to the caller.
  NPCInteractiveBar* bar = NpcBar(NewNpc("NPC08"));
  ASSERT_NE(bar, nullptr);
  bar->Show();
  eng::GameObject* enemy = eng::GameObject::Create("EnemyMark");
  // The two marks stand four units to either side of x = 0, where the camera is centred, which
  // leaves the middle to the bar.
  enemy->transform().SetPosition({-4.0f, 1.2f, 0.0f});
  enemy->AddComponent<eng::SpriteRenderer>()->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>("Img/FX/ActionMark/EnemyMark"));
  eng::GameObject* item = eng::GameObject::Create("ItemMark");
  item->transform().SetPosition({4.0f, 0.2f, 0.0f});
  item->AddComponent<eng::SpriteRenderer>()->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>("Img/FX/ActionMark/ItemMark"));
  Shot("npc-bar");
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// The test name suffix is the first two letters, "EN" and "ZH". GoogleTest needs unique names, so
// two variants of one language would collide here.
INSTANTIATE_TEST_SUITE_P(Languages, TalkScreenshots, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
