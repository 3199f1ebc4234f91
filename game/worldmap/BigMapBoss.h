#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/worldmap/BigMapActorBasic.h"

// A map boss: in each round it takes up to as many one-tile steps toward the
// player's tile at that moment as the player walks, after sleeping off its
// sleep steps; a boss that reaches the player's tile while moving stops the
// round (the manager's OnBossChaseOnPlayer).
//
// Template field: "speed" (a step takes speed x 0.7 s; 0.7 by default).
class BigMapBoss : public BigMapActorBasic {
 public:
  static constexpr float DEFAULT_SPEED = 0.7f;

  float speed = DEFAULT_SPEED;

  void StartRoundLogic(int roundStep) override;
  // One step; repeats until the round's steps are spent.
  void TryToChasePlayerForOneRound();
  void UpdateDuringChase();
  void DoStopRound() override;

  int remainMoveRound() const { return mRemainMoveRound; }
  bool isMoving() const { return mCurrentTween && mCurrentTween->IsActive(); }
  float StepSeconds() const;

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  int mRemainMoveRound = 0;
  eng::TweenPtr mCurrentTween;
};
