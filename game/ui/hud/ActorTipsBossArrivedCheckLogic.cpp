/*
 * A one-shot latch for the tips bubble: the constructor subscribes to the boss-arrived notice, and
 * the first notice sets a flag that IsCanShow then reports on each later check. The flag is not
 * cleared again, so only the base class gaps hold back a repeat.
 */
#include "game/ui/hud/ActorTipsBossArrivedCheckLogic.h"

#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <utility>

ActorTipsBossArrivedCheckLogic::ActorTipsBossArrivedCheckLogic(std::string i18nKey, float showGapTime,
                                                               float checkGapTime)
    : ActorTipsCheckLogicBasic(std::move(i18nKey), showGapTime, checkGapTime) {
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::BOSS_ARRIVED_AT_PLAYER_SCENE, this,
                                         &ActorTipsBossArrivedCheckLogic::OnReceiveBossArrived);
  mIsListening = true;
}

ActorTipsBossArrivedCheckLogic::~ActorTipsBossArrivedCheckLogic() { StopListening(); }

void ActorTipsBossArrivedCheckLogic::OnReceiveBossArrived() {
  mIsBossArrived = true;
  StopListening();
}

// Runs from the handler and again from the destructor; mIsListening makes the second call do
// nothing. During quit the notifier is left alone.
void ActorTipsBossArrivedCheckLogic::StopListening() {
  if (mIsListening && !QuillframeFacade::IsDuringQuit()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::BOSS_ARRIVED_AT_PLAYER_SCENE, this,
                                              &ActorTipsBossArrivedCheckLogic::OnReceiveBossArrived);
  }
  mIsListening = false;
}
