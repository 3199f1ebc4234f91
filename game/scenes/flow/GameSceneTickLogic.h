#pragma once

#include "engine/core/Component.h"

namespace eng {
class Coroutine;
}

// The survival clock of an in-game scene. Every scaled second while the
// player lives it advances the run clock by 120 game seconds; every tenth
// such step it takes 3 energy and 5 hunger, and when hunger was 4 or less it
// also takes blood for starving, announcing CALL_TO_HANDLE_PLAYER_DIED when
// that empties blood. It stands still while game time is paused.
class GameSceneTickLogic : public eng::Component {
 public:
  static constexpr int SECONDS_PER_STEP = 120;
  static constexpr int STEPS_PER_CUT = 10;
  static constexpr int ENERGY_CUT = 3;
  static constexpr int HUNGRY_CUT = 5;
  static constexpr int STARVING_HUNGRY = 4;
  // Starving costs (STARVING_BASE - hunger after the cut) * 0.6 blood, floored.
  static constexpr int STARVING_BASE = 5;

  int remainTick() const { return mSubPropertRemainTick; }

 protected:
  void OnEnable() override;

 private:
  eng::Coroutine StepLoop();
  void Step();

  int mSubPropertRemainTick = STEPS_PER_CUT;
};
