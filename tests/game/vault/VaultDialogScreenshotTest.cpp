// Draws the vault's room dialogs into PNG files of the build folder, in
// English and in Chinese, with the shipped tables and texts, and checks that
// each dialog's parts stay on its panel.
#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogBasic.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultSceneManager.h"
#include "tests/game/vault/VaultDialogTest.h"
#include "tests/support/DialogShots.h"
#include "tests/support/HeadlessFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using D = DialogConfig;

class VaultDialogScreenshots : public vault_test::VaultDialogTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    VaultDialogTest::SetUp();
    // A failed ASSERT in the base leaves only the base's SetUp, so the failure is looked for here
    // before a frame is made.
    if (HasFatalFailure()) return;
    std::string error;
    mFrame = zs::test::HeadlessFrame::Create(1280, 720, &error);
    ASSERT_NE(mFrame, nullptr) << error;
    mShots.emplace(mFrame->device(), GetParam(), *mLog);
  }
  void TearDown() override {
    // Taken down in reverse: mShots was built on the frame's device and the base's log, so it goes
    // first and the base last.
    mShots.reset();
    mFrame.reset();
    VaultDialogTest::TearDown();
  }

  void Shot(QFDialogBasic* dialog, const std::string& name) {
    // A dialog that did not open fails the test but ends only this call, so the remaining pictures
    // are still drawn.
    ASSERT_TRUE(IsShown(dialog)) << name << "\n" << mLog->Dump();
    mShots->ShotAndClose(dialog, name);
  }

  std::unique_ptr<zs::test::HeadlessFrame> mFrame;
  std::optional<zs::test::DialogShots> mShots;
};

TEST_P(VaultDialogScreenshots, EveryRoomDialog) {
  // Seeds go in before OpenVault, whose snapshot carries them into the scene. Room 5 is opened for
  // the work pictures, while room 6 stays closed for the repair picture.
  SeedVault(2, 260, 12, 0);
  SeedItem("Item1001", 6);
  SeedItem("Item1003", 2);
  SeedItem("Item1004", 9);
  SeedItem("Item1007", 1);
  SeedOpenRoom(5);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  zs::test::DialogShots::AddCamera();
  // OpenVault installs the English texts, so the language has to be set after it.
  UseLanguage(GetParam());
  ASSERT_NO_FATAL_FAILURE(EnsureFreeWorker());

  Shot(Pop(D::VaultPowerRoomDialog), "vault-power-room");
  Shot(Pop(D::VaultPowerRoomLevelUpDialog), "vault-power-level-up");
  Shot(Pop(D::VaultRepairRoomDialog, 6), "vault-repair");
  Shot(Pop(D::VaultRoomWorkDialog, 6), "vault-work");
  Countdown& label = *Room(5).countdown;
  label.gameObject().SetActive(true);
  // No count is started: the text is written by hand, so the picture shows the same time on each
  // run.
  label.text_countdown->SetText("00:42");
  Shot(Pop(D::VaultRoomWorkDialog, 5), "vault-work-making");
  Shot(Pop(D::VaultStorehouseDialog), "vault-storehouse");
  Shot(Pop(D::VaultOpenBoxDialog), "vault-box");
  // Only the game's own level is raised; the server's row stays at 2.
  VaultGlobal::PowerLevel = VaultGlobal::PowerLevel_Max;
  Shot(Pop(D::VaultPowerRoomDialog), "vault-power-room-max");
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// The first two letters name the runs EN and ZH, which must stay distinct.
INSTANTIATE_TEST_SUITE_P(Languages, VaultDialogScreenshots, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
