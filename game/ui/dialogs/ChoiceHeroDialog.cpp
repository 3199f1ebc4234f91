/*
 * Handles the two outcomes of a hero card: a choice is stored on the blackboard and closes the
 * dialog, while an unlock runs through several steps. OnClickUnlockBtn looks up the shop row,
 * remembers it and opens the confirmation; OnConfirmUnlockHero checks the balance and broadcasts
 * the row id for the mediator to act on. Nothing is charged here.
 */
#include "game/ui/dialogs/ChoiceHeroDialog.h"

#include "engine/core/Log.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"

#include <functional>

void ChoiceHeroDialog::OnClickChoiceBtn(int _choiceHereType) {
  VoManger::instance().blackBoard->choiceHereIndex = _choiceHereType;
  Close();
}

void ChoiceHeroDialog::OnClickUnlockBtn(const std::string& _unlockHeroMetaID) {
  // Kept in a member because the confirm callback carries no row. A later unlock click replaces
  // it.
  mUnlockHeroMeta = MetaItemConfig::instance().GetMetaShopItemByID(_unlockHeroMetaID);
  if (!mUnlockHeroMeta) {
    eng::Log::Error("ChoiceHeroDialog: no shop row \"" + _unlockHeroMetaID + "\"");
    return;
  }
  const std::string text = RuleText::FormatIndexed(QuillframeFacade::I18N().GetText("Msg_ConfirmBuy_Actor"),
                                                   {GetCharacterCostPrice(*mUnlockHeroMeta)});
  // The confirmation holds a handle instead of this, so that confirming does nothing once the
  // dialog is gone.
  eng::Handle<ChoiceHeroDialog> self(this);
  std::function<void()> confirm = [self] {
    if (ChoiceHeroDialog* dialog = self.get()) dialog->OnConfirmUnlockHero();
  };
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_DIAMOND_CONFIRM_DIALOG, text, confirm);
  }
}

void ChoiceHeroDialog::OnConfirmUnlockHero() {
  const MetaShopItem* meta = mUnlockHeroMeta;
  const AppVo* app = VoManger::instance().appVo.get();
  if (!meta || !app) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  const bool inDiamonds = meta->buyType == MetaShopItem::BUY_TYPE_DIAMOND;
  // diamondCostNum is the price in either currency. A balance equal to the price is enough: with a
  // price of 150, 150 passes and 149 shows the error.
  if (inDiamonds ? app->diamond < meta->diamondCostNum : app->coins < meta->diamondCostNum) {
    bus.LaterBroadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG,
                       QuillframeFacade::I18N().GetText(inDiamonds ? "Error_04" : "Error_05"));
    return;
  }
  bus.Broadcast(NotifyConfig::CHOICE_HERO_UNLOCK_HERO, meta->ID);
}

std::string ChoiceHeroDialog::GetCharacterCostPrice(const MetaShopItem& meta) {
  const char* key = meta.buyType == MetaShopItem::BUY_TYPE_DIAMOND ? "Common_Diamond" : "Item7001_Name";
  return std::to_string(meta.diamondCostNum) + QuillframeFacade::I18N().GetText(key);
}
