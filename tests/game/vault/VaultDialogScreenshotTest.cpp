// Draws the vault's room dialogs into PNG files of the build folder, in
// English and in Chinese, with the shipped tables and texts, and checks that
// each dialog's parts stay on its panel.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogBasic.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultSceneManager.h"
#include "tests/game/vault/VaultDialogTest.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using D = DialogConfig;
using zs::test::StepFrames;

constexpr float SLACK = 0.5f;

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.xMin() >= outer.xMin() - SLACK && inner.xMax() <= outer.xMax() + SLACK &&
         inner.yMin() >= outer.yMin() - SLACK && inner.yMax() <= outer.yMax() + SLACK;
}

class VaultDialogScreenshots : public vault_test::VaultDialogTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    VaultDialogTest::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    mFrame = zs::test::HeadlessFrame::Create(1280, 720, &error);
    ASSERT_NE(mFrame, nullptr) << error;
  }
  void TearDown() override {
    mFrame.reset();
    VaultDialogTest::TearDown();
  }

  void Shot(QFDialogBasic* dialog, const std::string& name) {
    ASSERT_TRUE(IsShown(dialog)) << name << "\n" << mLog->Dump();
    StepFrames(30);  // past the show animation
    const eng::Rect panel = eng::RectTransform::Of(dialog->gameObject()).WorldRect();
    for (eng::Transform* child : dialog->transform().children()) {
      eng::GameObject& part = child->gameObject();
      if (!part.activeSelf()) continue;
      EXPECT_TRUE(Inside(eng::RectTransform::Of(part).WorldRect(), panel)) << name << ": " << part.name();
    }
    const auto folder = std::filesystem::path(ZS_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + "-" + GetParam() + ".png");
    std::filesystem::remove(file);
    ASSERT_TRUE(mFrame->device().SaveScreenshot(file)) << mLog->Dump();
    EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
    dialog->Close();
    StepFrames(1);
  }

  std::unique_ptr<zs::test::HeadlessFrame> mFrame;
};

TEST_P(VaultDialogScreenshots, EveryRoomDialog) {
  SeedVault(2, 260, 12, 0);
  SeedItem("Item1001", 6);
  SeedItem("Item1003", 2);
  SeedItem("Item1004", 9);
  SeedItem("Item1007", 1);
  SeedOpenRoom(5);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  auto* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject->AddComponent<eng::Camera>()->SetBackgroundColor(eng::Color::FromBytes(52, 58, 72));
  UseLanguage(GetParam());
  ASSERT_NO_FATAL_FAILURE(EnsureFreeWorker());

  Shot(Pop(D::VaultPowerRoomDialog), "vault-power-room");
  Shot(Pop(D::VaultPowerRoomLevelUpDialog), "vault-power-level-up");
  Shot(Pop(D::VaultRepairRoomDialog, 6), "vault-repair");
  Shot(Pop(D::VaultRoomWorkDialog, 6), "vault-work");
  Countdown& label = *Room(5).countdown;
  label.gameObject().SetActive(true);
  label.text_countdown->SetText("00:42");
  Shot(Pop(D::VaultRoomWorkDialog, 5), "vault-work-making");
  Shot(Pop(D::VaultStorehouseDialog), "vault-storehouse");
  Shot(Pop(D::VaultOpenBoxDialog), "vault-box");
  VaultGlobal::PowerLevel = VaultGlobal::PowerLevel_Max;
  Shot(Pop(D::VaultPowerRoomDialog), "vault-power-room-max");
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

INSTANTIATE_TEST_SUITE_P(Languages, VaultDialogScreenshots, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
