#pragma once

#include "game/ui/hud/ActorTipsCheckLogicBasic.h"

// Armed by a map boss that has 10 steps or fewer left to the player's
// scene; firing disarms it, so one warning gives at most one tip.
class ActorTipsBossNearCheckLogic : public ActorTipsCheckLogicBasic {
 public:
  static constexpr int WARINIG_UNDER_ROUND = 10;

  ActorTipsBossNearCheckLogic(std::string i18nKey, float showGapTime, float checkGapTime);
  ~ActorTipsBossNearCheckLogic() override;

  void OnReceiveBossMove(int stepsLeft);
  bool isNear() const { return mIsNear; }

 protected:
  bool IsCanShow() override;

 private:
  bool mIsNear = false;
};
