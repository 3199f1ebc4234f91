/*
 * Fills the dialog's header texts from the NPC and player records, reading them afresh on every
 * refresh and keeping no state of its own.
 */
#include "game/ui/dialogs/TradeSmallStuffCp.h"

#include "game/data/config/GlobalConfig.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/ui/dialogs/TalkUiUtils.h"
#include "game/ui/dialogs/TradeDialogDTO.h"
#include "game/ui/dialogs/TradeNPCDialog.h"
#include "game/ui/items/BagWeightTFCp.h"

std::string TradeSmallStuffCp::RelationshipKey(int relationship) {
  // Both limits are inclusive, and the low one must be tested first: a value equal to the low
  // limit gets "_04", one above it moves on to the middle test.
  if (relationship <= GlobalConfig::NPC_RELATIONSHIP_LOW) return "Dialog_TradeNPC_04";
  if (relationship <= GlobalConfig::NPC_RELATIONSHIP_MIDDLE) return "Dialog_TradeNPC_05";
  return "Dialog_TradeNPC_06";
}

void TradeSmallStuffCp::Refresh() {
  TradeNPCDialog* dialog = mDTO.dialog.get();
  if (dialog == nullptr || !mDTO.npcVo) return;
  const std::string name = TalkUiUtils::I18N(mDTO.npcVo->npcMetaID + "_Name");
  TalkUiUtils::SetText(dialog->bagNameTF.get(), RuleText::FormatIndexed(TalkUiUtils::I18N("Dialog_TradeNPC_01"), {name}));
  TalkUiUtils::SetText(dialog->relationshipTF.get(), TalkUiUtils::I18N(RelationshipKey(mDTO.npcVo->relationship)));
  // The weight is that of the real bag, not of the offers, so it stays put while units are tapped
  // back and forth. Without a player record the old text remains.
  if (const PlayerVo* player = VoManger::instance().playerVo.get()) {
    TalkUiUtils::SetText(dialog->weightTF.get(),
                         BagWeightTFCp::WeightText(player->GetBagItemTotalWeight(), player->property.maxWeight));
  }
}
