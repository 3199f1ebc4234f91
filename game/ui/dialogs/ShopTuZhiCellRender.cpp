/*
 * Draws one blueprint cell of the shop and starts its purchase. ReadFields must run before Start,
 * which needs the row id and the handles to fill in the texts, pick the button for the row's
 * currency and subscribe to the refresh event. A purchase leaves the cell as a broadcast of the
 * row id. The cell does not mark itself as unlocked: it waits for the refresh event and reads the
 * account's unlock list again.
 */
#include "game/ui/dialogs/ShopTuZhiCellRender.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

#include <algorithm>
#include <functional>

void ShopTuZhiCellRender::Start() {
  // Both buttons start hidden, and RefreshLockStatus later shows just the one in mDisplayBuyBtn.
  // Without a shop row that handle stays empty and no button appears.
  ShopUi::SetActive(diamondBuyBtn, false);
  ShopUi::SetActive(coinsBuyBtn, false);
  mShopMeta = ShopUi::ShopRow(metaID, "ShopTuZhiCellRender");
  if (mShopMeta) {
    const std::string price = std::to_string(mShopMeta->diamondCostNum);
    if (mShopMeta->buyType == MetaShopItem::BUY_TYPE_DIAMOND) {
      mDisplayBuyBtn = diamondBuyBtn;
      ShopUi::SetText(diamonNumPriceTF, price);
    } else {
      mDisplayBuyBtn = coinsBuyBtn;
      ShopUi::SetText(coinsNumPriceTF, price);
    }
    // The text keys are built from the unlocked item's id, not from the shop row's: an
    // unlockMetaID of "m5" reads "m5_Name" and "m5_TuZhi".
    ShopUi::SetText(nameTF, ShopUi::I18N("Dialog_Shop_03") + ":" + ShopUi::I18N(mShopMeta->unlockMetaID + "_Name"));
    ShopUi::SetText(descTF, ShopUi::I18N(mShopMeta->unlockMetaID + "_TuZhi"));
  }
  RefreshLockStatus();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::SHOP_DIALOG_REFRESH_UI, this,
                                         &ShopTuZhiCellRender::RefreshLockStatus);
  mListening = true;
}

void ShopTuZhiCellRender::OnDestroy() {
  // A cell destroyed before its Start ran has no registration to remove.
  if (mListening) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::SHOP_DIALOG_REFRESH_UI, this,
                                              &ShopTuZhiCellRender::RefreshLockStatus);
  }
}

bool ShopTuZhiCellRender::IsUnlocked() const {
  // A cell without a row counts as locked, so it shows the lock icon.
  if (!mShopMeta) return false;
  const auto& unlocked = VoManger::instance().appVo->unlockItemArray;
  return std::find(unlocked.begin(), unlocked.end(), mShopMeta->unlockMetaID) != unlocked.end();
}

void ShopTuZhiCellRender::RefreshLockStatus() {
  const bool unlocked = IsUnlocked();
  ShopUi::SetActive(unlockIcon, unlocked);
  ShopUi::SetActive(lockIcon, !unlocked);
  ShopUi::SetActive(mDisplayBuyBtn, !unlocked);
}

void ShopTuZhiCellRender::OnClickBuyBtn() {
  if (!mShopMeta) return;
  // The id is copied into the callback because a diamond purchase waits for a confirmation, and
  // this cell may be gone by then.
  const std::string id = metaID;
  ShopUi::Purchase(*mShopMeta, "Msg_ConfirmBuy_TuZhi", [id] { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SHOP_DIALOG_BUY_TUZHI, id); });
}

void ShopTuZhiCellRender::ReadFields(const eng::PrefabFields& fields) {
  metaID = fields.GetString("metaID");
  lockIcon = ShopUi::Object(fields, "lockIcon");
  unlockIcon = ShopUi::Object(fields, "unlockIcon");
  nameTF = ShopUi::TextField(fields, "nameTF");
  descTF = ShopUi::TextField(fields, "descTF");
  diamonNumPriceTF = ShopUi::TextField(fields, "diamonNumPriceTF");
  coinsNumPriceTF = ShopUi::TextField(fields, "coinsNumPriceTF");
  diamondBuyBtn = ShopUi::ButtonField(fields, "diamondBuyBtn");
  coinsBuyBtn = ShopUi::ButtonField(fields, "coinsBuyBtn");
  // One handler serves both buttons, as price and currency come from the row and not from the
  // button pressed.
  DialogUtils::BindButton(diamondBuyBtn.get(), *this, &ShopTuZhiCellRender::OnClickBuyBtn);
  DialogUtils::BindButton(coinsBuyBtn.get(), *this, &ShopTuZhiCellRender::OnClickBuyBtn);
}
