// Draws the bag, the item info, the chest transfer and a message box into
// PNG files of the build folder, in English and in Chinese.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "game/ui/dialogs/PlayerBagDialog.h"
#include "game/ui/dialogs/PlayerWearItem.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/game/ui/DialogScreenshotTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using ui_test::InventoryUiTest;
using zs::test::StepFrames;

// Runs once per language given at the bottom, with InventoryUiTest as the base that supplies the
// loaded tables, the player and the mediators.
class InventoryScreenshots : public ui_test::DialogScreenshotTest<InventoryUiTest> {
 protected:
  void SetUp() override {
    DialogScreenshotTest::SetUp();
    // A fatal assertion in the base setup only returns from that function, so without this check
    // the run would be filled on a half-built scene.
    if (HasFatalFailure()) return;
    FillTheRun();
  }

  // A run some days in: worn gear, weapons and quick-use items, a full-ish bag and a searched chest.
  void FillTheRun() {
    VoManger::instance().appVo->choiceSkillMetaID = "Skill04";
    const char* worn[] = {"Item2002", "Item2012", "Item2022", "Item4004", "Item4011", "Item5010", "Item3002"};
    // ToggleWear gets the very record that PutInBag has just appended, so each piece goes through
    // the bag before it is worn.
    for (const char* id : worn) BagDialogMediator::ToggleWear(PutInBag(id, 1));
    // Needs the loop above to have filled the second weapon place. A third of the durability is
    // left, so the pictures include a weapon that is partly used up.
    player().weaponList[1]->durability = player().weaponList[1]->durability / 3;
    player().selectWeaponIndex = 0;
    PutInBag("Item5001", 14);
    PutInBag("Item1013", 36);
    PutInBag("Item4013", 1);
    PutInBag("Item1001", 6);
    PutInBag("Item5004", 3);
    PutInBag("Item1024", 2);
    PutInBag("Item2001", 1);
    PutInBag("Item5019", 2);
    player().property.currentHungry = 90;
    auto building = std::make_shared<BuildingVo>();
    auto chest = std::make_shared<ChestVo>();
    // The test body opens the chest dialog with this same id, so both strings have to change
    // together.
    chest->UID = "shot";
    // Only the first element names std::pair. It fixes the element type of the list, and the other
    // braces convert to it.
    for (auto [id, n] :
         {std::pair{"Item1007", 2}, {"Item5021", 3}, {"Item4002", 1}, {"Item1011", 1}, {"Item5011", 4}}) {
      auto vo = NewStack(id, n);
      chest->itemVoList.push_back(vo);
    }
    building->AddPassiveCreateStuffVo(chest);
    VoManger::instance().mapVo->currentEnterBuildVo = building;
    // Whatever the wearing above deferred is delivered here, before the test opens its first
    // dialog.
    EndFrame();
  }

  void Shot(const std::string& name) { mShots->Shot(name); }
  // The dialog is looked up by its asset name, so it must already have been popped. Shot, by
  // contrast, leaves the screen as it is.
  void ShotAndClose(const std::string& asset, const std::string& name) {
    mShots->ShotAndClose(FindShown(asset), name, 0);
  }
};

TEST_P(InventoryScreenshots, BagInfoChestAndMessageBox) {
  // The cast gives null both when no dialog came back and when it has another type, so the log is
  // printed to tell the two apart.
  auto* bag = dynamic_cast<PlayerBagDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BAG_DIALOG));
  ASSERT_NE(bag, nullptr) << mLog->Dump();
  Shot("bag");
  eng::Transform* slot = bag->transform().Find("Inventory/WeaponSlot1");
  ASSERT_NE(slot, nullptr);
  // A simulated click on the weapon slot, rather than a direct call, brings up the change-wear
  // panel for the second picture.
  ASSERT_TRUE(slot->gameObject().GetComponent<eng::Button>()->SimulateClick());
  Shot("bag-change-wear");
  bag->OnClickCloseChangeWearPanel();
  // Leaves 30 frames between closing the inner panel and closing the bag around it.
  StepFrames(30);
  bag->Close();

  // The empty record pointer means that this dialog has only the item id to go by.
  Manager().PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, std::string("Item4013"), std::shared_ptr<ItemVo>());
  ShotAndClose(DialogConfig::PREFAB_ITEM_INFO_DIALOG, "item-info");

  // Index 0 exists because FillTheRun wore quick-use items; without them this would read past an
  // empty list.
  Manager().PopDialog(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG, player().useableItemList[0]);
  ShotAndClose(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG, "bag-item-info");

  Manager().PopDialog(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG, std::string("shot"));
  ShotAndClose(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG, "chest");

  Manager().PopDialog(DialogConfig::PREFAB_SAFE_HOUSE_STORAGE);
  ShotAndClose(DialogConfig::PREFAB_SAFE_HOUSE_STORAGE, "storage");

  // The std::function is empty, so the message box is opened with no action attached.
  Manager().PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, QuillframeFacade::I18N().GetText("Msg_MoveSafeHouse"),
                      std::function<void()>());
  ShotAndClose(DialogConfig::PREFAB_COMMON_MSG_DIALOG, "message-box");

  Manager().PopDialog(DialogConfig::PREFAB_BUFF_INFO_DIALOG, std::string("Buff003"));
  ShotAndClose(DialogConfig::PREFAB_BUFF_INFO_DIALOG, "buff-info");

  Manager().PopDialog(DialogConfig::PREFAB_NEW_USER_GUIDE_DIALOG);
  Shot("new-user-guide");
  // Stands last so that errors logged while the dialogs above were open count as well.
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// Test names must be unique within the suite. "EN_US" becomes "EN" and "ZH_CN" becomes "ZH", so
// two variants of one language would clash.
INSTANTIATE_TEST_SUITE_P(Languages, InventoryScreenshots, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
