/*
 * Opens the shop on a tab chosen by isInGame and keeps the offer mark current. The refresh loop
 * shares its rule with IADShopBtnCheck through RefreshMark, so both kinds of button agree on the
 * offer.
 */
#include "game/ui/dialogs/InGameShopBtn.h"

#include "engine/core/Coroutine.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/IADShopBtnCheck.h"
#include "game/ui/dialogs/ShopDialog.h"
#include "game/ui/dialogs/ShopUi.h"

#include <string>

void InGameShopBtn::Start() { StartCoroutine(RefreshLoop()); }

eng::Coroutine InGameShopBtn::RefreshLoop() {
  // Endless by design of the loop: the wait hands control back on every pass, and without it the
  // frame would never finish.
  for (;;) {
    Refresh();
    co_await eng::WaitForSeconds{REFRESH_SECONDS};
  }
}

void InGameShopBtn::Refresh() { IADShopBtnCheck::RefreshMark(freeDiamondGo); }

void InGameShopBtn::OnClickShopBtn() {
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) return;
  if (isInGame) {
    // The tab name is wrapped so that the dialog receives a std::string and not a bare constant.
    dialogs->PopDialog(DialogConfig::PREFAB_SHOP_DIALOG, isInGame, std::string(ShopDialog::TOGGLE_NAME_BU_JI));
  } else {
    dialogs->PopDialog(DialogConfig::PREFAB_SHOP_DIALOG, false, std::string(ShopDialog::TOGGLE_NAME_ZUAN_SHI));
  }
}

void InGameShopBtn::ReadFields(const eng::PrefabFields& fields) {
  isInGame = fields.GetBool("isInGame");
  freeDiamondGo = ShopUi::Object(fields, "freeDiamondGo");
  // Bound after isInGame is read, so a click already sees the template's setting.
  DialogUtils::BindButton(gameObject().GetComponent<eng::Button>(), *this, &InGameShopBtn::OnClickShopBtn);
}
