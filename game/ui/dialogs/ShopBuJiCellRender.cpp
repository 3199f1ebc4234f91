/*
 * Draws one shop row with the number already bought and starts its purchase. From Start on, each
 * SHOP_DIALOG_REFRESH_UI broadcast recomputes the texts and the button from the row and GameVo. A
 * purchase ends in a broadcast of the row id; the bought count is only read here, not changed.
 */
#include "game/ui/dialogs/ShopBuJiCellRender.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

#include <functional>

void ShopBuJiCellRender::Start() {
  // Looked up once, so metaID must be set before Start. If the row is null, Refresh and
  // OnClickBuyBtn do nothing.
  mShopMeta = ShopUi::ShopRow(metaID, "ShopBuJiCellRender");
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::SHOP_DIALOG_REFRESH_UI, this, &ShopBuJiCellRender::Refresh);
  mListening = true;
  Refresh();
}

void ShopBuJiCellRender::OnDestroy() {
  // A cell destroyed before its Start has no listener to remove.
  if (mListening) QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::SHOP_DIALOG_REFRESH_UI, this, &ShopBuJiCellRender::Refresh);
}

int ShopBuJiCellRender::BoughtNum() const {
  const GameVo* game = VoManger::instance().gameVo.get();
  if (!game) return 0;
  for (const BuyShopItemTimeVo& vo : game->buyShopItemTimeVoList) {
    if (vo.shopMetaID == metaID) return vo.num;
  }
  // A row without an entry in the list has not been bought yet.
  return 0;
}

void ShopBuJiCellRender::Refresh() {
  if (!mShopMeta) return;
  std::string desc;
  for (const MetaCombineInfo& gain : mShopMeta->gainItemList) {
    desc += ShopUi::I18N(gain.metaID + "_Name") + " x" + std::to_string(gain.num) + "\n";
  }
  ShopUi::SetText(descTF, desc);
  ShopUi::SetText(buyPriceTF, "x" + std::to_string(mShopMeta->diamondCostNum));
  const int bought = BoughtNum();
  ShopUi::SetText(numTF, std::to_string(bought) + "/" + std::to_string(mShopMeta->maxBuyNum));
  // With a limit of 3, two bought shows "2/3" and leaves the button enabled; three bought shows
  // "3/3" and disables it.
  ShopUi::SetInteractable(buyBtn, bought < mShopMeta->maxBuyNum);
}

void ShopBuJiCellRender::OnClickBuyBtn() {
  if (!mShopMeta) return;
  // The callback holds a copy of the id instead of this, so it stays valid if the cell is
  // destroyed before the purchase completes.
  const std::string id = metaID;
  ShopUi::Purchase(*mShopMeta, "Msg_ConfirmBuy_BuJi", [id] { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SHOP_DIALOG_BUY_BUJI, id); });
}

void ShopBuJiCellRender::ReadFields(const eng::PrefabFields& fields) {
  metaID = fields.GetString("metaID");
  descTF = ShopUi::TextField(fields, "descTF");
  buyPriceTF = ShopUi::TextField(fields, "buyPriceTF");
  numTF = ShopUi::TextField(fields, "numTF");
  buyBtn = ShopUi::ButtonField(fields, "buyBtn");
  DialogUtils::BindButton(buyBtn.get(), *this, &ShopBuJiCellRender::OnClickBuyBtn);
}
