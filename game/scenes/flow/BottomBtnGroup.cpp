#include "game/scenes/flow/BottomBtnGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"

void BottomBtnGroup::Awake() {
  if (auto* go = announceBtn.get()) go->SetActive(true);
  if (auto* go = dailyRewardBtn.get()) go->SetActive(true);
}

void BottomBtnGroup::OnClickOpenTreasureBoxListDialog() { Pop(DialogConfig::PREFAB_TREASURE_BOX_LIST_DIALOG); }

void BottomBtnGroup::OnClickOpenSettingDialog() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_SETTING_DIALOG, SETTING_DIALOG_IN_WELCOME);
  }
}

void BottomBtnGroup::OnClickSwitchLanguageDialog() { Pop(DialogConfig::PREFAB_SWITCH_LANGUAGE_DIALOG); }

void BottomBtnGroup::OnClickLeaderboardBtn() { Pop(DialogConfig::PREFAB_LEADER_BOARD_DIALOG); }

void BottomBtnGroup::OnClickPopAnnounceDialog() { Pop(DialogConfig::PREFAB_ANNOUNCE_DIALOG); }

void BottomBtnGroup::OnClickPopDialoyRewardDialog() { Pop(DialogConfig::PREFAB_DAILY_REWARD_DIALOG); }

void BottomBtnGroup::OnClickVaultBtn() {
  // The vault keeps its state on the server: no run is made for it, so the
  // saved run, isNotBrandNew and the server's run count stay as they are.
  VoManger::instance().blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::VAULT;
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
}

void BottomBtnGroup::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("announceBtn")) announceBtn = fields.FindObject("announceBtn");
  if (fields.Has("dailyRewardBtn")) dailyRewardBtn = fields.FindObject("dailyRewardBtn");
  Bind(fields, "treasureBoxBtn", &BottomBtnGroup::OnClickOpenTreasureBoxListDialog);
  Bind(fields, "settingBtn", &BottomBtnGroup::OnClickOpenSettingDialog);
  Bind(fields, "languageBtn", &BottomBtnGroup::OnClickSwitchLanguageDialog);
  Bind(fields, "leaderboardBtn", &BottomBtnGroup::OnClickLeaderboardBtn);
  Bind(fields, "announceBtn", &BottomBtnGroup::OnClickPopAnnounceDialog);
  Bind(fields, "dailyRewardBtn", &BottomBtnGroup::OnClickPopDialoyRewardDialog);
  Bind(fields, "vaultBtn", &BottomBtnGroup::OnClickVaultBtn);
}

void BottomBtnGroup::Pop(std::string_view dialog) {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(dialog);
}

void BottomBtnGroup::Bind(const eng::PrefabFields& fields, std::string_view key, void (BottomBtnGroup::*handler)()) {
  if (!fields.Has(key)) return;
  auto* button = fields.FindComponent<eng::Button>(key, "Button");
  if (!button) return;
  eng::Handle<BottomBtnGroup> self(this);
  button->onClick.AddListener([self, handler] {
    if (auto* bar = self.get()) (bar->*handler)();
  });
}
