/*
 * Shows one cell of a trade list and passes its taps to the trade logic. TradeListCp takes cells
 * from a pool and calls Refresh on each, so both the covered and the open branch set the
 * visibility of every widget present; otherwise traces of the last item would remain. The list
 * kind and logic part stored by Refresh later decide which handler a tap reaches.
 */
#include "game/ui/dialogs/TradeItemCellRender.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaItem.h"
#include "game/data/rules/TradeItemData.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/TalkUiUtils.h"
#include "game/ui/dialogs/TradeLogicCp.h"

#include <string>
#include <utility>

void TradeItemCellRender::Refresh(std::shared_ptr<TradeItemData> entry, bool canTrade, TradeLogicCp* logicCp,
                                  TradeNPCDialogConfig::TYPE kind, eng::Handle<eng::Component> owner) {
  // The entry is kept for a covered cell too, because TradeListCp::Sort reads it from every cell.
  data = std::move(entry);
  isCanTrade = canTrade;
  mLogicCp = logicCp;
  mListType = kind;
  mOwner = owner;
  eng::Image* picture = icon.get();
  eng::Image* durable = durableCover.get();
  if (!isCanTrade || !data) {
    TalkUiUtils::SetActive(noShowCover.get(), true);
    if (eng::Text* label = numTF.get()) label->gameObject().SetActive(false);
    if (picture != nullptr) picture->gameObject().SetActive(false);
    if (durable != nullptr) durable->gameObject().SetActive(false);
    return;
  }
  TalkUiUtils::SetActive(noShowCover.get(), false);
  if (eng::Text* label = numTF.get()) {
    // The cell may have been covered in its last use, so the widgets hidden then are switched on
    // again.
    label->gameObject().SetActive(true);
    label->SetText(std::to_string(data->num));
  }
  if (picture != nullptr) {
    picture->gameObject().SetActive(true);
    TalkUiUtils::ShowSprite(picture, "Img/Item/" + data->metaID, true);
  }
  const MetaItem* row = data->meta();
  if (durable != nullptr) {
    // The test for a positive maximum also protects the division below from a zero.
    const bool worn = row != nullptr && row->isHaveDurability() && row->durability > 0;
    durable->gameObject().SetActive(worn);
    // The cover grows with wear: 30 left of 120 gives 1 - 0.25 = 0.75, and an unworn item gives 0.
    // The casts are needed because integer division would turn 30 / 120 into 0.
    if (worn) durable->SetFillAmount(1.0f - static_cast<float>(data->durability) / static_cast<float>(row->durability));
  }
}

void TradeItemCellRender::OnClickCellRender() {
  if (!isCanTrade) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG, TalkUiUtils::I18N("FlyMsg_03"));
    return;
  }
  // The logic pointer does not turn null when the dialog is destroyed, so a null test alone is not
  // enough and the owner handle is checked first.
  if (!mOwner || mLogicCp == nullptr || !data) return;
  // The logic part refreshes the lists, which recycles this very cell: keep the entry.
  const std::shared_ptr<TradeItemData> tapped = data;
  // The kind is read before the handler runs, so a Refresh of this cell during the call cannot
  // redirect the tap.
  switch (mListType) {
    case TradeNPCDialogConfig::TYPE::NPC_BAG_ITEM:
      mLogicCp->OnClickNPCBagItem(*tapped);
      break;
    case TradeNPCDialogConfig::TYPE::NPC_IN_TRADE_ITEM:
      mLogicCp->OnClickNPCInTradeItem(*tapped);
      break;
    case TradeNPCDialogConfig::TYPE::PLAYER_BAG_ITEM:
      mLogicCp->OnClickPlayerBagItem(*tapped);
      break;
    case TradeNPCDialogConfig::TYPE::PLAYER_IN_TRADE_ITEM:
      mLogicCp->OnClickPlayerInTradeItem(*tapped);
      break;
  }
}

void TradeItemCellRender::Awake() {
  // The button handle is filled by ReadFields, which has to come first for the tap to be bound.
  DialogUtils::BindButton(mButton.get(), *this, &TradeItemCellRender::OnClickCellRender);
}

void TradeItemCellRender::ReadFields(const eng::PrefabFields& fields) {
  // A setting that is absent leaves its handle as it was, and Refresh passes over a widget whose
  // handle is empty.
  if (fields.Has("numTF")) numTF = fields.FindComponent<eng::Text>("numTF", "Text");
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "Image");
  if (fields.Has("durableCover")) durableCover = fields.FindComponent<eng::Image>("durableCover", "Image");
  if (fields.Has("noShowCover")) noShowCover = fields.FindObject("noShowCover");
  if (fields.Has("button")) mButton = fields.FindComponent<eng::Button>("button", "Button");
}
