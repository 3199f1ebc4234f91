/*
 * Binds the click in Awake and forwards it to the dialog manager. The manager is looked up at each
 * click, not kept, and a missing one is logged while the click does nothing else.
 */
#include "game/ui/dialogs/AnnounceDialogBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/framework/QFDialogManger.h"
#include "game/data/config/DialogConfig.h"
#include "game/ui/dialogs/DialogUtils.h"

void AnnounceDialogBtn::OnClickAnnounceDialog() {
  if (QFDialogManger* manager = QFDialogManger::instance()) {
    manager->PopDialog(DialogConfig::PREFAB_ANNOUNCE_DIALOG);
  } else {
    eng::Log::Error("AnnounceDialogBtn: no dialog manager in this scene");
  }
}

void AnnounceDialogBtn::Awake() {
  DialogUtils::BindButton(GetComponent<eng::Button>(), *this, &AnnounceDialogBtn::OnClickAnnounceDialog);
}
