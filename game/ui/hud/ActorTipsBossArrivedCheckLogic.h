#pragma once

#include "game/ui/hud/ActorTipsCheckLogicBasic.h"

// Armed when the map boss reaches the player's scene; it stops listening
// then. Its show gap never passes twice.
class ActorTipsBossArrivedCheckLogic : public ActorTipsCheckLogicBasic {
 public:
  ActorTipsBossArrivedCheckLogic(std::string i18nKey, float showGapTime, float checkGapTime);
  ~ActorTipsBossArrivedCheckLogic() override;

  void OnReceiveBossArrived();

 protected:
  bool IsCanShow() override { return mIsBossArrived; }

 private:
  void StopListening();

  bool mIsBossArrived = false;
  bool mIsListening = false;
};
