/*
 * Offers the box at VaultGlobal::BoxLevel and exchanges hearts for its coins. OnShow compares the
 * hearts held with the price and keeps the result, which OnClickOkBtn relies on, so the dialog
 * must have been shown before OK is handled. A reply with status 0 raises the box level and
 * replaces the heart and coin counters with the amounts it carries; the dialog closes on either
 * outcome.
 */
#include "game/vault/dialogs/VaultOpenBoxDialog.h"

#include "engine/ui/Text.h"
#include "game/data/config/VaultRules.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultNetWork.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/dialogs/VaultDialogUtils.h"

#include <string>

namespace {

using U = VaultDialogUtils;

}  // namespace

void VaultOpenBoxDialog::OnShow() {
  const int32_t box = VaultGlobal::BoxLevel;
  const int32_t hearts = VaultRules::BoxNeedHearts(box);
  const int32_t coins = VaultRules::BoxGetCoins(box);
  const int32_t held = U::Heart();
  // BoxLevel counts from 0 and the label from 1: level 0 is shown as grade 1.
  U::SetText(text_boxName.get(), RuleText::FormatIndexed(U::Text("Common_grade"), {std::to_string(box + 1)}));
  // The placeholder is appended to the language text, so the coin count follows the wording.
  U::SetText(text_boxInfo.get(), RuleText::FormatIndexed(U::Text("Tip_04") + "{0}", {std::to_string(coins)}));
  U::SetText(text_curNum.get(), std::to_string(held));
  U::SetText(text_needNum.get(), std::to_string(hearts));
  // Holding exactly the price is enough: 50 hearts for a price of 50 is not short, 49 is.
  mShort = held < hearts;
  if (eng::Text* label = text_curNum.get()) label->SetColor(mShort ? SHORT_COLOR : HELD_COLOR);
}

void VaultOpenBoxDialog::OnClickOkBtn() {
  if (U::Busy()) return;
  if (mShort) {
    U::ShowError("Error_13");
    return;
  }
  HoldForReply();
  // The reply comes later, when the dialog may be gone. The callback therefore holds a handle and
  // checks it, while the level and counters are updated whether or not the dialog still exists.
  eng::Handle<VaultOpenBoxDialog> self(this);
  VaultNetWork::instance().HeartExchangeRequest([self](const pb::HomeExchangeResponse& reply) {
    if (reply.status() == 0) {
      VaultGlobal::BoxLevel += 1;
      U::SetHeart(static_cast<int32_t>(reply.heart()));
      VaultSceneManager* scene = U::Scene();
      if (VaultData* counters = scene ? scene->Vault_Data.get() : nullptr) {
        counters->SetCoin(static_cast<int32_t>(reply.coin()));
      }
      const std::string text = RuleText::FormatIndexed(
          U::Text("FlyMsg_02"), {U::Text("Item7001_Name"), " " + std::to_string(reply.get())});
      QuillframeFacade::NOTIFY().Broadcast<std::string, float>(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, text,
                                                               0.0f);
      if (VaultOpenBoxDialog* dialog = self.get()) dialog->CloseAfterReply();
      if (VaultSceneManager* vault = U::Scene()) vault->PlayFlyAni(EnFlyType::coin, nullptr);
      return;
    }
    // Any other status leaves the level and the counters untouched.
    if (VaultOpenBoxDialog* dialog = self.get()) dialog->CloseAfterReply();
  });
}

void VaultOpenBoxDialog::ReadVaultFields(const eng::PrefabFields& fields) {
  text_boxName = U::ReadText(fields, "text_boxName");
  text_boxInfo = U::ReadText(fields, "text_boxInfo");
  text_curNum = U::ReadText(fields, "text_curNum");
  text_needNum = U::ReadText(fields, "text_needNum");
}
