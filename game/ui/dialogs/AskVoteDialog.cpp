/*
 * Binds the button while the template fields are read, so no handle to it is kept in the class.
 */
#include "game/ui/dialogs/AskVoteDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

void AskVoteDialog::OnClickGoVoteBtn() { Close(); }

void AskVoteDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  DialogUtils::BindButton(ShopUi::ButtonField(fields, "goVoteBtn").get(), *this, &AskVoteDialog::OnClickGoVoteBtn);
}
