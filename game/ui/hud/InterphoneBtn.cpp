/*
 * Hooks the button's click to opening the mission history dialog, if a dialog manager exists.
 */
#include "game/ui/hud/InterphoneBtn.h"

#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/hud/HudButtonBinder.h"

void InterphoneBtn::Awake() { BindHudButton(this, &InterphoneBtn::OnClickBtn); }

void InterphoneBtn::OnClickBtn() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_MISSION_HISTORY_DIALOG);
  }
}
