/*
 * Binds the OK and cancel buttons to their handlers and closes a dialog once its request has been
 * answered.
 */
#include "game/vault/dialogs/VaultDialogBasic.h"

#include "engine/ui/Button.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/vault/dialogs/VaultDialogUtils.h"

void VaultDialogBasic::OnClickCancelBtn() {
  if (!VaultDialogUtils::Busy()) Close();
}

void VaultDialogBasic::CloseAfterReply() {
  // Undoes the lock taken by HoldForReply, so that it does not outlive the request it was taken
  // for.
  UnlockClose();
  Close();
}

void VaultDialogBasic::Awake() {
  DialogUtils::BindButton<VaultDialogBasic>(okBtn.get(), *this, &VaultDialogBasic::OnClickOkBtn);
  DialogUtils::BindButton<VaultDialogBasic>(cancelBtn.get(), *this, &VaultDialogBasic::OnClickCancelBtn);
}

void VaultDialogBasic::ReadDialogFields(const eng::PrefabFields& fields) {
  okBtn = VaultDialogUtils::ReadButton(fields, "okBtn");
  cancelBtn = VaultDialogUtils::ReadButton(fields, "cancelBtn");
  ReadVaultFields(fields);
}
