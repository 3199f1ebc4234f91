/*
 * Lets the player swap a number of one bag item for a mission item. OnShow turns the id into
 * mMissionID and mMeta, which the click handlers reuse, so a click before it, or after an unknown
 * id, does nothing. The held amount is read from the player record on showing and again on the
 * trade click. Awake wires both buttons, so ReadDialogFields must have filled their handles by
 * then.
 */
#include "game/ui/dialogs/MissionTradeDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaMissionItem.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/TalkUiUtils.h"

#include <memory>

void MissionTradeDialog::OnShow(const std::any& a1) {
  mMissionID = DialogUtils::ReadText(a1, "MissionTradeDialog");
  mMeta = MetaMissionItemConfig::instance().GetMissionItem(mMissionID);
  const std::string wanted = mMeta != nullptr ? mMeta->tradeItemID : std::string();
  const int need = mMeta != nullptr ? mMeta->tradeItemNum : 0;
  const PlayerVo* player = VoManger::instance().playerVo.get();
  // With no table row, wanted is empty, the bag is not searched and the text reads "0/0".
  const int have = player != nullptr && !wanted.empty() ? player->GetBagNoDurabilityItemNumByMetaID(wanted) : 0;
  TalkUiUtils::ShowSprite(missionItemIcon.get(), "Img/Item/" + mMissionID, false);
  TalkUiUtils::ShowSprite(bagItemIcon.get(), "Img/Item/" + wanted, false);
  TalkUiUtils::SetText(numTF.get(), NumText(have, need));
  // The mMeta test is needed besides the count: for an unknown id 0 >= 0 holds and would enable
  // the button.
  if (eng::Button* button = tradeBtn.get()) button->SetInteractable(mMeta != nullptr && have >= need);
}

std::string MissionTradeDialog::NumText(int have, int need) {
  // Short by three, NumText(2, 5) gives "<color=red>2</color>/5"; an exact match such as
  // NumText(5, 5) stays plain.
  if (have < need) return "<color=red>" + std::to_string(have) + "</color>/" + std::to_string(need);
  return std::to_string(have) + "/" + std::to_string(need);
}

void MissionTradeDialog::OnClickTradeBtn() {
  if (mMeta == nullptr) return;
  const PlayerVo* player = VoManger::instance().playerVo.get();
  const int have = player != nullptr ? player->GetBagNoDurabilityItemNumByMetaID(mMeta->tradeItemID) : 0;
  // The button's state may be stale when the bag changed under the dialog.
  if (have < mMeta->tradeItemNum) return;
  // A price of zero skips the removal, yet the item is still recorded and announced below.
  if (mMeta->tradeItemNum > 0) PlayerVoHanlder::SubNoDurabilityItem(mMeta->tradeItemID, mMeta->tradeItemNum);
  if (GameVo* game = VoManger::instance().gameVo.get()) game->TryToAddHistory(mMissionID, TalkHistoryVo::TYPE_MISSION_ITEM);
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    // The true asks the info dialog for its fly-away, which ends in the item's dialogue.
    dialogs->PopDialog(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, mMissionID, true);
  }
  Close();
}

void MissionTradeDialog::OnClickCheckItemInfo() {
  if (mMeta == nullptr || mMeta->tradeItemID.empty()) return;
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    // The null ItemVo goes along because the wanted item is known by its table id alone; no
    // particular bag entry is meant.
    dialogs->PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, mMeta->tradeItemID, std::shared_ptr<ItemVo>());
  }
}

void MissionTradeDialog::Awake() {
  DialogUtils::BindButton(tradeBtn.get(), *this, &MissionTradeDialog::OnClickTradeBtn);
  DialogUtils::BindButton(mCheckItemInfoBtn.get(), *this, &MissionTradeDialog::OnClickCheckItemInfo);
}

void MissionTradeDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("bagItemIcon")) bagItemIcon = fields.FindComponent<eng::Image>("bagItemIcon", "Image");
  if (fields.Has("missionItemIcon")) missionItemIcon = fields.FindComponent<eng::Image>("missionItemIcon", "Image");
  if (fields.Has("numTF")) numTF = fields.FindComponent<eng::Text>("numTF", "Text");
  if (fields.Has("tradeBtn")) tradeBtn = fields.FindComponent<eng::Button>("tradeBtn", "Button");
  if (fields.Has("checkItemInfoBtn")) mCheckItemInfoBtn = fields.FindComponent<eng::Button>("checkItemInfoBtn", "Button");
}
