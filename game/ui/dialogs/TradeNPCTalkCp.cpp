/*
 * Turns the two offers in the DTO into values, and the values into a spoken line, a deal flag and
 * the look of the trade button. The stages run in that order, because the line and the flag are
 * worked out from the values stored just before. The flag is also read by the trade logic, which
 * refuses to settle while it is false.
 */
#include "game/ui/dialogs/TradeNPCTalkCp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/rules/GameNPCHandler.h"
#include "game/ui/dialogs/TalkUiUtils.h"
#include "game/ui/dialogs/TradeDialogDTO.h"
#include "game/ui/dialogs/TradeNPCDialog.h"

#include <cmath>

void TradeNPCTalkCp::Refresh() {
  RefreshNPCIcon();
  CalculateTradeValue();
  DoRefreshNpcTalkMsg();
}

void TradeNPCTalkCp::RefreshNPCIcon() {
  TradeNPCDialog* dialog = mDTO.dialog.get();
  if (dialog == nullptr || !mDTO.npcVo) return;
  TalkUiUtils::ShowSprite(dialog->npcIcon.get(), "Img/Npc/HeadIcon_" + mDTO.npcVo->npcMetaID, true);
}

void TradeNPCTalkCp::CalculateTradeValue() {
  mNpcTradeValue = GameNPCHandler::GetNpcTradeValue(mDTO.npcInTradeItemList);
  mPlayerTradeValue = GameNPCHandler::GetPlayerTradeValue(mDTO.playerInTradeItemList);
}

// Nothing offered: the NPC's greeting. The player gives less: "_08", no deal.
// Otherwise a deal: "_10" when the player overpays by more than the fair
// percent (or the NPC gives nothing), else "_09".
std::string TradeNPCTalkCp::TalkKey(const std::string& npcID, int npcValue, int playerValue) {
  if (npcValue == 0 && playerValue == 0) return npcID + "_TradeDefault";
  if (playerValue < npcValue) return "Dialog_TradeNPC_08";
  // Reached with something offered and the player not giving less, so this catches a pure gift and
  // keeps the division below from dividing by zero.
  if (npcValue <= 0) return "Dialog_TradeNPC_10";
  // Single precision, as the values are shown.
  const float overpay = static_cast<float>(playerValue - npcValue) * 100.0f / static_cast<float>(npcValue);
  // The overpay is rounded down before the comparison. With 300 against 350 it is 16.67 percent,
  // cut to 16, so a limit of 16 still gives "_09" and a limit of 15 gives "_10".
  return std::floor(overpay) > static_cast<float>(GlobalConfig::TRADE_FAIR_DEALING_PERCENT) ? "Dialog_TradeNPC_10"
                                                                                          : "Dialog_TradeNPC_09";
}

void TradeNPCTalkCp::DoRefreshNpcTalkMsg() {
  isCanMakeDeal = false;
  const std::string npcID = mDTO.npcVo ? mDTO.npcVo->npcMetaID : std::string();
  const std::string key = TalkKey(npcID, mNpcTradeValue, mPlayerTradeValue);
  // Must agree with TalkKey. Offers of 0 and 5 or 5 and 5 make a deal; 0 and 0 or 5 and 4 do not.
  // It is set before the dialog check, so the flag is right even with no dialog to draw in.
  isCanMakeDeal = !(mNpcTradeValue == 0 && mPlayerTradeValue == 0) && mPlayerTradeValue >= mNpcTradeValue;
  TradeNPCDialog* dialog = mDTO.dialog.get();
  if (dialog == nullptr) return;
  TalkUiUtils::SetText(dialog->npcTalkTF.get(), TalkUiUtils::I18N(key));
  if (eng::Button* button = dialog->tradeBtn.get()) button->SetInteractable(isCanMakeDeal);
  if (eng::Image* bg = dialog->tradeBg.get()) bg->SetSprite(isCanMakeDeal ? dialog->canTradeBg : dialog->canNotTradeBg);
}
