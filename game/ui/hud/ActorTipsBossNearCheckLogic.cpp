/*
 * Turns the boss's step notices into a pending warning that the next permitted check consumes. The
 * notice handler only sets the flag, and IsCanShow reads and clears it.
 */
#include "game/ui/hud/ActorTipsBossNearCheckLogic.h"

#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <utility>

ActorTipsBossNearCheckLogic::ActorTipsBossNearCheckLogic(std::string i18nKey, float showGapTime, float checkGapTime)
    : ActorTipsCheckLogicBasic(std::move(i18nKey), showGapTime, checkGapTime) {
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::BOSS_MOVE_DURING_PLAYER_IN_SCENE, this,
                                         &ActorTipsBossNearCheckLogic::OnReceiveBossMove);
}

ActorTipsBossNearCheckLogic::~ActorTipsBossNearCheckLogic() {
  if (QuillframeFacade::IsDuringQuit()) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::BOSS_MOVE_DURING_PLAYER_IN_SCENE, this,
                                            &ActorTipsBossNearCheckLogic::OnReceiveBossMove);
}

// 10 steps arm the warning and 11 do not. A later, larger count does not disarm it.
void ActorTipsBossNearCheckLogic::OnReceiveBossMove(int stepsLeft) {
  if (stepsLeft <= WARINIG_UNDER_ROUND) mIsNear = true;
}

// RunCheckLogic calls this only after both gaps have passed, so a warning raised in between stays
// pending.
bool ActorTipsBossNearCheckLogic::IsCanShow() {
  if (!mIsNear) return false;
  mIsNear = false;
  return true;
}
