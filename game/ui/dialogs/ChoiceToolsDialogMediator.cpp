/*
 * Applies the taps made in the tool dialog to the player's data. Slots and cells broadcast what
 * was tapped; the handlers here check it against the blackboard and the account before changing
 * anything. A tool in a slot is not counted in stock, so equipping takes one out and demounting
 * puts it back. Buying changes nothing until the server's acknowledgement runs the callback.
 */
#include "game/ui/dialogs/ChoiceToolsDialogMediator.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/NetworkServerVerify.h"

#include <optional>

namespace {

// Any other outBuyType is paid in diamonds. ChoiceToolsListCellRender has the same constant; the
// two must agree, or the currency shown would differ from the one charged.
constexpr int OUT_BUY_TYPE_COINS = 1;

// Null means no board or an index out of range; an empty optional behind a valid pointer means an
// empty slot. Writing through the pointer changes the blackboard itself.
std::optional<std::string>* SelectedSlot() {
  BlackBoardVo* board = VoManger::instance().blackBoard.get();
  if (!board) return nullptr;
  const int index = board->choiceToolSelectIndex;
  if (index < 0 || index >= static_cast<int>(board->choiceToolSelectMetaIDs.size())) return nullptr;
  return &board->choiceToolSelectMetaIDs[static_cast<std::size_t>(index)];
}

void ShowError(const char* key) {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG,
                                       QuillframeFacade::I18N().GetText(key));
}

}  // namespace

void ChoiceToolsDialogMediator::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::CHOICE_TOOLS_DIALOG_CLICK_LEFT_ICON, this, &ChoiceToolsDialogMediator::OnClickLeftSideIcon);
  bus.AddListener(NotifyConfig::CHOICE_TOOLS_DIALOG_CLICK_EQUIP_BTN, this,
                  &ChoiceToolsDialogMediator::OnReceiveClickEquipBtn);
  bus.AddListener(NotifyConfig::CHOICE_TOOLS_DIALOG_CLICK_DEMOUNT_BTN, this,
                  &ChoiceToolsDialogMediator::OnReceiveClickDemountBtn);
  bus.AddListener(NotifyConfig::CHOICE_TOOLS_DIALOG_CLICK_BUY_BTN, this, &ChoiceToolsDialogMediator::OnReceiveClickBuyBtn);
}

void ChoiceToolsDialogMediator::OnClickLeftSideIcon(int _iconIndex) {
  BlackBoardVo* board = VoManger::instance().blackBoard.get();
  if (!board || _iconIndex == board->choiceToolSelectIndex) return;
  if (_iconIndex < 0 || _iconIndex >= static_cast<int>(board->choiceToolSelectMetaIDs.size())) return;
  board->choiceToolSelectIndex = _iconIndex;
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
}

void ChoiceToolsDialogMediator::OnReceiveClickEquipBtn(const std::string& _metaID) {
  AppVo* app = VoManger::instance().appVo.get();
  std::optional<std::string>* slot = SelectedSlot();
  if (!app || !slot) return;
  // Only a piece in stock goes in (the cell offers equip only then).
  const int inStock = app->GetItemVoNum(_metaID) + (*slot == _metaID ? 1 : 0);
  if (inStock < 1) return;
  // The old tool goes back before the new one is taken. Replacing A (stock 2) by B (stock 3)
  // leaves A at 3 and B at 2. Equipping A over itself with stock 0 passes the check as 0 + 1, then
  // goes to 1 and back to 0.
  if (*slot) app->AddItemNum(1, **slot);
  *slot = _metaID;
  app->SubItemNum(1, _metaID);
}

void ChoiceToolsDialogMediator::OnReceiveClickDemountBtn(const std::string& /*_metaID*/) {
  AppVo* app = VoManger::instance().appVo.get();
  std::optional<std::string>* slot = SelectedSlot();
  if (!app || !slot || !*slot) return;
  // The stock is credited before the reset, which destroys the ID being handed back.
  app->AddItemNum(1, **slot);
  slot->reset();
}

void ChoiceToolsDialogMediator::OnReceiveClickBuyBtn(const std::string& _metaID) {
  const MetaItem* meta = MetaItemConfig::instance().GetMetaItemByID(_metaID);
  AppVo* app = VoManger::instance().appVo.get();
  if (!meta || !app) {
    eng::Log::Error("ChoiceToolsDialogMediator: no item \"" + _metaID + "\" to buy");
    return;
  }
  const int price = meta->outBuyPrice;
  const bool inCoins = meta->outBuyType == OUT_BUY_TYPE_COINS;
  // A balance equal to the price is enough: at a price of 100, 100 coins pass and 99 show the
  // error.
  if (inCoins ? app->coins < price : app->diamond < price) {
    ShowError(inCoins ? "Error_05" : "Error_04");
    return;
  }
  // The callback may run after this call has returned, so it holds copies of the ID and price and
  // looks the account up again.
  const std::string id = meta->ID;
  auto onAcknowledged = [id, price, inCoins] {
    AppVo* account = VoManger::instance().appVo.get();
    if (!account) return;
    account->AddItemNum(1, id);
    if (inCoins) {
      account->SubCoins(price);
    } else {
      account->SubDiamond(price);
    }
  };
  if (inCoins) {
    NetworkServerVerify::instance().OnBuyOutGameItemWithCoins(id, onAcknowledged);
  } else {
    NetworkServerVerify::instance().OnBuyShopItemWithDiamon(id, onAcknowledged);
  }
}
