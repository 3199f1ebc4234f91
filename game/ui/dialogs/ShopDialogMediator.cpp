/*
 * Turns the shop's two buy requests into applied purchases. A request arrives as a shop row id, is
 * looked up and checked for currency, balance and its own extra condition, and then goes to Report
 * together with the function that applies it. Report's continuation pays first and applies second,
 * and both apply functions announce the change on the notification bus. The row pointer is held
 * across the server's answer, so the table row must outlive it.
 */
#include "game/ui/dialogs/ShopDialogMediator.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/NetworkServerVerify.h"
#include "game/ui/dialogs/ShopUi.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* WHO = "ShopDialogMediator";

// CanPay, Pay and Report treat whatever is not diamonds as coins, so a row with any other buy type
// has to be turned away before it reaches them.
bool IsKnownBuyType(const MetaShopItem& row) {
  return row.buyType == MetaShopItem::BUY_TYPE_DIAMOND || row.buyType == MetaShopItem::BUY_TYPE_COINS;
}

// The blueprint cells listen to the first event and redraw their lock state from it, so this has
// to come after the records are changed.
void NotifyChanged() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.LaterBroadcast(NotifyConfig::SHOP_DIALOG_REFRESH_UI);
  bus.LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
}

}  // namespace

void ShopDialogMediator::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::SHOP_DIALOG_BUY_BUJI, this, &ShopDialogMediator::OnReceiveBuyBuJi);
  bus.AddListener(NotifyConfig::SHOP_DIALOG_BUY_TUZHI, this, &ShopDialogMediator::OnReceiveBuyTuZhi);
}

void ShopDialogMediator::OnReceiveBuyBuJi(const std::string& _metaID) {
  const MetaShopItem* row = ShopUi::ShopRow(_metaID, WHO);
  if (!row || !IsKnownBuyType(*row) || !CanPay(*row)) return;
  // The items go into the run's bag and the count into the run's record, so both must exist before
  // the purchase is reported and charged.
  if (!VoManger::instance().playerVo || !VoManger::instance().gameVo) {
    eng::Log::Warning(std::string(WHO) + ": a supply pack needs a run; " + _metaID + " is not bought");
    return;
  }
  Report(*row, &ShopDialogMediator::ApplyBuyBuJi);
}

void ShopDialogMediator::OnReceiveBuyTuZhi(const std::string& _metaID) {
  const MetaShopItem* row = ShopUi::ShopRow(_metaID, WHO);
  if (!row || !IsKnownBuyType(*row) || !CanPay(*row)) return;
  const auto& unlocked = VoManger::instance().appVo->unlockItemArray;
  // An account that already holds the unlock is neither reported nor charged.
  if (std::find(unlocked.begin(), unlocked.end(), row->unlockMetaID) != unlocked.end()) return;
  Report(*row, &ShopDialogMediator::ApplyBuyTuZhi);
}

void ShopDialogMediator::ApplyBuyBuJi(const MetaShopItem& row) {
  VoManger& data = VoManger::instance();
  // Grows by 0.4 s per granted item: a pack of three shows its messages at 0, 0.4 and 0.8 s. An
  // item without a row is skipped and takes no slot, while the rest of the pack is still granted.
  float delay = 0.0f;
  for (const MetaCombineInfo& gain : row.gainItemList) {
    const MetaItem* item = MetaItemConfig::instance().GetMetaItemByID(gain.metaID);
    if (!item) {
      eng::Log::Error(std::string(WHO) + ": no item row " + gain.metaID + " in shop row " + row.ID);
      continue;
    }
    data.playerVo->AddItemVoNumInBag(gain.metaID, gain.num, item->durability);
    ShopUi::ShowFlyMsgWithDelay(ShopUi::GainText(gain.metaID, gain.num), delay);
    delay += FLY_MSG_GAP_SECONDS;
  }
  // One entry per shop row: the first purchase adds it with 1, later ones raise that number.
  auto& counts = data.gameVo->buyShopItemTimeVoList;
  auto it = std::find_if(counts.begin(), counts.end(), [&](const BuyShopItemTimeVo& vo) { return vo.shopMetaID == row.ID; });
  if (it != counts.end()) {
    ++it->num;
  } else {
    BuyShopItemTimeVo vo;
    vo.shopMetaID = row.ID;
    vo.num = 1;
    counts.push_back(vo);
  }
  NotifyChanged();
}

void ShopDialogMediator::ApplyBuyTuZhi(const MetaShopItem& row) {
  AppVo& app = *VoManger::instance().appVo;
  // Looked up again, because the list may have changed while the report was under way and an id
  // must not be stored twice.
  if (std::find(app.unlockItemArray.begin(), app.unlockItemArray.end(), row.unlockMetaID) == app.unlockItemArray.end()) {
    app.unlockItemArray.push_back(row.unlockMetaID);
  }
  NotifyChanged();
  VoManger::instance().Save();
}

bool ShopDialogMediator::CanPay(const MetaShopItem& row) {
  const AppVo& app = *VoManger::instance().appVo;
  // diamondCostNum holds the price in either currency: a coins row with 300 is compared with
  // app.coins. A balance equal to the price is enough.
  const int balance = row.buyType == MetaShopItem::BUY_TYPE_DIAMOND ? app.diamond : app.coins;
  return balance >= row.diamondCostNum;
}

void ShopDialogMediator::Pay(const MetaShopItem& row) {
  AppVo& app = *VoManger::instance().appVo;
  if (row.buyType == MetaShopItem::BUY_TYPE_DIAMOND) {
    app.SubDiamond(row.diamondCostNum);
  } else {
    app.SubCoins(row.diamondCostNum);
  }
}

// The currency only selects which server call carries the report; both get the same continuation.
// It holds two plain pointers, so it does not depend on a mediator instance.
void ShopDialogMediator::Report(const MetaShopItem& row, void (*apply)(const MetaShopItem&)) {
  // Rows have stable addresses for the life of the tables.
  const MetaShopItem* kept = &row;
  auto finish = [kept, apply] {
    // The server has charged; the local balance follows even if it moved meanwhile.
    Pay(*kept);
    apply(*kept);
  };
  if (row.buyType == MetaShopItem::BUY_TYPE_DIAMOND) {
    NetworkServerVerify::instance().OnBuyShopItemWithDiamon(row.ID, finish);
  } else {
    NetworkServerVerify::instance().OnBuyOutGameItemWithCoins(row.ID, finish);
  }
}
