/*
 * Tells the player that the sign-in failed and, on a click, starts the login once more and closes.
 */
#include "game/ui/dialogs/GameCenterLoginDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/net/GameLoginLogic.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

void GameCenterLoginDialog::OnShow() {
  ShopUi::SetText(msgTF, ShopUi::I18N("Error_15"));
  ShopUi::SetText(btnTF, ShopUi::I18N("Button_Go"));
}

void GameCenterLoginDialog::OnClickOkBtn() {
  GameLoginLogic::instance().DoLoginLogic();
  Close();
}

void GameCenterLoginDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  msgTF = ShopUi::TextField(fields, "msgTF");
  btnTF = ShopUi::TextField(fields, "btnTF");
  // The button is not kept in a member, since the click handler is all the dialog needs from it.
  DialogUtils::BindButton(ShopUi::ButtonField(fields, "okBtn").get(), *this, &GameCenterLoginDialog::OnClickOkBtn);
}
