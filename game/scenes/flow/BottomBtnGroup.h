#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace eng {
class GameObject;
}

// The welcome scene's bar of account buttons. Each opens its dialog in the
// scene's dialog manager; the vault button goes to the vault through the
// loading scene and leaves the saved run, its file and the account alone.
class BottomBtnGroup : public eng::Component {
 public:
  static constexpr int SETTING_DIALOG_IN_WELCOME = 1;

  // Template settings (object paths below the bar): the two buttons shown
  // when the bar is made, and the button objects the handlers are bound to
  // ("treasureBoxBtn", "settingBtn", "languageBtn", "leaderboardBtn",
  // "vaultBtn", and the two below).
  eng::Handle<eng::GameObject> announceBtn;
  eng::Handle<eng::GameObject> dailyRewardBtn;

  void OnClickOpenTreasureBoxListDialog();
  void OnClickOpenSettingDialog();
  void OnClickSwitchLanguageDialog();
  void OnClickLeaderboardBtn();
  void OnClickPopAnnounceDialog();
  void OnClickPopDialoyRewardDialog();
  void OnClickVaultBtn();

  // Finds the buttons and binds the handlers.
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  static void Pop(std::string_view dialog);
  void Bind(const eng::PrefabFields& fields, std::string_view key, void (BottomBtnGroup::*handler)());
};
