/*
 * Hooks the button's click to opening the bag dialog; without a dialog manager the click does
 * nothing.
 */
#include "game/ui/hud/BagBtn.h"

#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/hud/HudButtonBinder.h"

void BagBtn::Awake() { BindHudButton(this, &BagBtn::OnClickBagIcon); }

void BagBtn::OnClickBagIcon() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_BAG_DIALOG);
}
