/*
 * Opens the configured store address when its button is clicked, logs a warning if there is none,
 * and closes itself in both cases.
 */
#include "game/ui/dialogs/OtherGameDialog.h"

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/net/NoticeLink.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

void OtherGameDialog::OnClickGoOtherGameBtn() {
  const std::string address = eng::Settings::GetString(SETTING_STORE_ADDRESS);
  if (address.empty()) {
    eng::Log::Warning("OtherGameDialog: no store address is configured");
  } else {
    NoticeLink::Open(address);
  }
  Close();
}

void OtherGameDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  // Bound here rather than in a later step because the button's handle is not kept in a member.
  DialogUtils::BindButton(ShopUi::ButtonField(fields, "goBtn").get(), *this, &OtherGameDialog::OnClickGoOtherGameBtn);
}
