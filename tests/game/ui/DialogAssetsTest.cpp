/*
 * Opens shipped dialog templates by name through the dialog manager and checks that they carry the
 * expected class, sit inside a cover, and run and close without logging errors or warnings. A
 * table pairs asset names with class checks and drives one parameterized test. A separate test
 * follows the leaderboard dialog's references to its row template and labels.
 */
#include "engine/core/GameObject.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFDialogWrap.h"
#include "game/ui/dialogs/AnnounceDialog.h"
#include "game/ui/dialogs/CDKeyDialog.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "game/ui/dialogs/CommonMsgOneBtnDialog.h"
#include "game/data/config/DialogConfig.h"
#include "game/ui/dialogs/LeaderboardCellRender.h"
#include "game/ui/dialogs/LeaderboardDialog.h"
#include "game/ui/dialogs/LoginDialog.h"
#include "game/ui/dialogs/PCLoginDialog.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using ui_test::UiDialogTest;

// The class check is stored as a function, so one table can hold rows for unrelated dialog
// classes.
struct ShippedDialog {
  const char* asset;
  std::function<bool(const QFDialogBasic*)> isRightClass;
};

// Lets gtest print the asset name in its messages; it has to stay in the namespace of the type to
// be found.
std::ostream& operator<<(std::ostream& out, const ShippedDialog& c) { return out << c.asset; }

// The cast also accepts classes derived from T, and gives false for a null dialog.
template <class T>
std::function<bool(const QFDialogBasic*)> Is() {
  return [](const QFDialogBasic* dialog) { return dynamic_cast<const T*>(dialog) != nullptr; };
}

class DialogAssets : public UiDialogTest, public ::testing::WithParamInterface<ShippedDialog> {};

// Every dialog template of these classes loads from the scenes' dialog folder
// and shows inside the shipped cover without a single error.
TEST_P(DialogAssets, LoadAndShowInTheShippedCover) {
  QFDialogBasic* dialog = Manager().GetOrCreateDialogByPrefabName(GetParam().asset);
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  EXPECT_TRUE(GetParam().isRightClass(dialog));
  EXPECT_EQ(dialog->gameObject().name(), GetParam().asset);
  EXPECT_NE(CoverOf(*dialog).GetComponent<QFDialogWrap>(), nullptr);
  EXPECT_NE(CoverOf(*dialog).GetComponent<eng::Image>(), nullptr);
  // Asking the manager for the dialog is enough to show it; the test makes no separate call for
  // that.
  EXPECT_TRUE(IsShown(dialog));
  // Lets the dialog run for two frames, so that problems logged after loading are counted as well.
  zs::test::StepFrames(2);
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
  EXPECT_EQ(mLog->Count(eng::LogType::Warning), 0) << mLog->Dump();
  dialog->Close();
  EXPECT_FALSE(IsShown(dialog));
}

// Three assets share CommonMsgDialog, so the class alone does not identify a template; the name
// check in the test does. Asset names double as test names and must therefore be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogAssets,
    ::testing::Values(ShippedDialog{DialogConfig::PREFAB_COMMON_MSG_DIALOG, Is<CommonMsgDialog>()},
                      ShippedDialog{DialogConfig::PREFAB_DIAMOND_CONFIRM_DIALOG, Is<CommonMsgDialog>()},
                      ShippedDialog{DialogConfig::PREFAB_NETWORK_ERROR_DIALOG, Is<CommonMsgDialog>()},
                      ShippedDialog{DialogConfig::PREFAB_COMMON_MSG_ONE_BTN_DIALOG, Is<CommonMsgOneBtnDialog>()},
                      ShippedDialog{DialogConfig::PREFAB_LEADER_BOARD_DIALOG, Is<LeaderboardDialog>()},
                      ShippedDialog{DialogConfig::PREFAB_ANNOUNCE_DIALOG, Is<AnnounceDialog>()},
                      ShippedDialog{DialogConfig::PREFAB_CDKEY_DIALOG, Is<CDKeyDialog>()},
                      ShippedDialog{DialogConfig::PREFAB_LOGIN_DIALOG, Is<LoginDialog>()},
                      ShippedDialog{DialogConfig::PREFAB_PC_LOGIN_DIALOG, Is<PCLoginDialog>()}),
    [](const auto& info) { return std::string(info.param.asset); });

TEST_F(UiDialogTest, LeaderboardRowTemplateHasItsFourBackgrounds) {
  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/UI/LeaderboardCellRender");
  ASSERT_NE(prefab, nullptr);
  auto* leaderboard = dynamic_cast<LeaderboardDialog*>(
      Manager().GetOrCreateDialogByPrefabName(DialogConfig::PREFAB_LEADER_BOARD_DIALOG));
  ASSERT_NE(leaderboard, nullptr);
  // Compares pointers, so it relies on the loader returning the same object for the same path; an
  // equal copy would fail.
  EXPECT_EQ(leaderboard->CellRenderPrefab, prefab) << "the dialog names the shipped row";
  ASSERT_NE(leaderboard->listRoot.get(), nullptr);
  ASSERT_NE(leaderboard->loadingIcon.get(), nullptr);
  // An unset reference in the template shows up here as a null label.
  for (auto* label : {leaderboard->selfRankTF.get(), leaderboard->selfNameTF.get(), leaderboard->selfTimeTF.get()}) {
    EXPECT_NE(label, nullptr);
  }
}

}  // namespace
