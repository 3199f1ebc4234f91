// Draws the bag, the item info, the chest transfer and a message box into
// PNG files of the build folder, in English and in Chinese.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFonts.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "game/ui/dialogs/PlayerBagDialog.h"
#include "game/ui/dialogs/PlayerWearItem.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/game/ui/ShippedTexts.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using ui_test::InventoryUiTest;
using zs::test::StepFrames;

class InventoryScreenshots : public InventoryUiTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    InventoryUiTest::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    mFrame = zs::test::HeadlessFrame::Create(1280, 720, &error);
    ASSERT_NE(mFrame, nullptr) << error;
    auto* cameraObject = eng::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<eng::Camera>()->SetBackgroundColor(eng::Color::FromBytes(52, 58, 72));

    const std::string language = GetParam();
    if (language == GlobalConfig::I18N_ZH) ui_test::LoadShippedTexts(language);
    I18NLanguage::Set(language);
    eng::UIFonts::SetLanguage(language);
    FillTheRun();
  }
  void TearDown() override {
    mFrame.reset();
    InventoryUiTest::TearDown();
  }

  // A run some days in: worn gear, weapons and quick-use items, a full-ish bag and a searched chest.
  void FillTheRun() {
    VoManger::instance().appVo->choiceSkillMetaID = "Skill04";
    const char* worn[] = {"Item2002", "Item2012", "Item2022", "Item4004", "Item4011", "Item5010", "Item3002"};
    for (const char* id : worn) BagDialogMediator::ToggleWear(PutInBag(id, 1));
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
    chest->UID = "shot";
    for (auto [id, n] :
         {std::pair{"Item1007", 2}, {"Item5021", 3}, {"Item4002", 1}, {"Item1011", 1}, {"Item5011", 4}}) {
      auto vo = NewStack(id, n);
      chest->itemVoList.push_back(vo);
    }
    building->AddPassiveCreateStuffVo(chest);
    VoManger::instance().mapVo->currentEnterBuildVo = building;
    EndFrame();
  }

  void Shot(const std::string& name) {
    StepFrames(30);  // past the show animation and the panel slide
    const auto folder = std::filesystem::path(ZS_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + "-" + GetParam() + ".png");
    std::filesystem::remove(file);
    ASSERT_TRUE(mFrame->device().SaveScreenshot(file)) << mLog->Dump();
    EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
  }

  std::unique_ptr<zs::test::HeadlessFrame> mFrame;
};

TEST_P(InventoryScreenshots, BagInfoChestAndMessageBox) {
  auto* bag = dynamic_cast<PlayerBagDialog*>(Manager().PopDialog(DialogConfig::PREFAB_BAG_DIALOG));
  ASSERT_NE(bag, nullptr) << mLog->Dump();
  Shot("bag");
  eng::Transform* slot = bag->transform().Find("Inventory/WeaponSlot1");
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(slot->gameObject().GetComponent<eng::Button>()->SimulateClick());
  Shot("bag-change-wear");
  bag->OnClickCloseChangeWearPanel();
  StepFrames(30);
  bag->Close();

  Manager().PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, std::string("Item4013"), std::shared_ptr<ItemVo>());
  Shot("item-info");
  FindShown(DialogConfig::PREFAB_ITEM_INFO_DIALOG)->Close();

  Manager().PopDialog(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG, player().useableItemList[0]);
  Shot("bag-item-info");
  FindShown(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG)->Close();

  Manager().PopDialog(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG, std::string("shot"));
  Shot("chest");
  FindShown(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG)->Close();

  Manager().PopDialog(DialogConfig::PREFAB_SAFE_HOUSE_STORAGE);
  Shot("storage");
  FindShown(DialogConfig::PREFAB_SAFE_HOUSE_STORAGE)->Close();

  Manager().PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, QuillframeFacade::I18N().GetText("Msg_MoveSafeHouse"),
                      std::function<void()>());
  Shot("message-box");
  FindShown(DialogConfig::PREFAB_COMMON_MSG_DIALOG)->Close();

  Manager().PopDialog(DialogConfig::PREFAB_BUFF_INFO_DIALOG, std::string("Buff003"));
  Shot("buff-info");
  FindShown(DialogConfig::PREFAB_BUFF_INFO_DIALOG)->Close();

  Manager().PopDialog(DialogConfig::PREFAB_NEW_USER_GUIDE_DIALOG);
  Shot("new-user-guide");
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

INSTANTIATE_TEST_SUITE_P(Languages, InventoryScreenshots, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
