/*
 * Puts the health tip into its label when shown and again after each player property broadcast,
 * listening only between OnShow and OnHide.
 */
#include "game/ui/dialogs/PlayerHealthTipsCp.h"

#include "engine/ui/Text.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void PlayerHealthTipsCp::OnShow() {
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, this, &PlayerHealthTipsCp::Refresh);
  // The broadcast reports later changes only, so the first text is drawn here.
  Refresh();
}

void PlayerHealthTipsCp::OnHide() {
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, this,
                                            &PlayerHealthTipsCp::Refresh);
}

void PlayerHealthTipsCp::Refresh() {
  if (eng::Text* label = playerStatusTipsTF.get()) label->SetText(GameLogicUtils::GetTipsTextByPlayerStatus());
}
