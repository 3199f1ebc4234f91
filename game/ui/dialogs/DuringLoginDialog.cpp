/*
 * Shows a waiting message while a login runs and brings up a retry button after a delay. Both
 * showing the dialog and pressing the button go through SwitchToDuringStatus, which hides the
 * button and starts the delay afresh. OnHide undoes what OnShow set up, the listener as well as a
 * delay still running.
 */
#include "game/ui/dialogs/DuringLoginDialog.h"

#include "engine/core/Coroutine.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameLoginLogic.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

void DuringLoginDialog::OnShow(const std::any& a1) {
  mRetryCallback = DialogUtils::ReadAction(a1, "DuringLoginDialog");
  // A second OnShow without an OnHide in between must not add the listener again.
  if (!mListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::DURING_LOGIN_FINISH, static_cast<QFDialogBasic*>(this),
                                           &QFDialogBasic::Close);
    mListening = true;
  }
  SwitchToDuringStatus();
}

void DuringLoginDialog::OnHide() {
  StopAllCoroutines();
  if (!mListening) return;
  mListening = false;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::DURING_LOGIN_FINISH, static_cast<QFDialogBasic*>(this),
                                            &QFDialogBasic::Close);
}

void DuringLoginDialog::SwitchToDuringStatus() {
  ShopUi::SetText(msgTF, ShopUi::I18N("Dialog_DuringLogin_01"));
  ShopUi::SetActive(loginBtn, false);
  // A delay left from an earlier round would bring the button back too early, so it is stopped
  // before the new one starts.
  StopAllCoroutines();
  StartCoroutine(OfferRetryLater());
}

eng::Coroutine DuringLoginDialog::OfferRetryLater() {
  co_await eng::WaitForSecondsRealtime{RETRY_AFTER_SECONDS};
  ShopUi::SetActive(loginBtn, true);
  ShopUi::SetText(msgTF, ShopUi::I18N("Dialog_DuringLogin_02"));
}

void DuringLoginDialog::OnClickLoginBtn() {
  // The button is hidden before the login starts, and comes back after another full delay.
  SwitchToDuringStatus();
  GameLoginLogic::instance().DoLoginLogic();
}

void DuringLoginDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  msgTF = ShopUi::TextField(fields, "msgTF");
  loginBtn = ShopUi::ButtonField(fields, "loginBtn");
  DialogUtils::BindButton(loginBtn.get(), *this, &DuringLoginDialog::OnClickLoginBtn);
}
