#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

namespace eng {
class Button;
}

// Base of the vault's room dialogs: an OK and a cancel button, both doing
// nothing while a vault request is under way; cancel only closes. A dialog
// that sends a request holds itself open against the back key until the
// reply closes it.
//
// Template fields: "okBtn", "cancelBtn", then the dialog's own.
class VaultDialogBasic : public QFDialogBasic {
 public:
  virtual void OnClickOkBtn() = 0;
  void OnClickCancelBtn();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) final;
  virtual void ReadVaultFields(const eng::PrefabFields& fields) { (void)fields; }

  // Before a request: the back key leaves the dialog open.
  void HoldForReply() { LockClose(); }
  // In the request's callback.
  void CloseAfterReply();

  eng::Handle<eng::Button> okBtn;
  eng::Handle<eng::Button> cancelBtn;
};
