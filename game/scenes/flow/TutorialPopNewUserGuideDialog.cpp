/*
 * Opens the new user guide after a delay, then removes itself.
 */
#include "game/scenes/flow/TutorialPopNewUserGuideDialog.h"

#include "engine/core/GameObject.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"

void TutorialPopNewUserGuideDialog::OnEnable() {
  Invoke(
      [this] {
        if (QFDialogManger* dialogs = QFDialogManger::instance()) {
          dialogs->PopDialog(DialogConfig::PREFAB_NEW_USER_GUIDE_DIALOG);
        }
        // Runs even when there is no dialog manager, so the guide is tried once.
        eng::Destroy(this);
      },
      DELAY_SECONDS);
}
