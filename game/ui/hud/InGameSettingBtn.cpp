/*
 * Hooks the button's click to opening the settings dialog, passing the argument that selects its
 * in-game form.
 */
#include "game/ui/hud/InGameSettingBtn.h"

#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/hud/HudButtonBinder.h"

void InGameSettingBtn::Awake() { BindHudButton(this, &InGameSettingBtn::OnClickSetttingBtn); }

void InGameSettingBtn::OnClickSetttingBtn() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_SETTING_DIALOG, SETTING_DIALOG_SHOW_IN_GAME);
  }
}
