#pragma once

namespace eng {
struct GestureEvent;
}
class PlayerBrainBD;

// The end of any touch on the floor (or on the zombie drop area) becomes a
// MOVE command to that point, then GAME_TAP_ON_FLOOR.
class PlayerBrainHandleSimpleMove {
 public:
  static constexpr float STOP_DISTANCE = 0.4f;

  void Initialize(PlayerBrainBD& brain);
  void Dispose();

  void OnTouchUp(const eng::GestureEvent& touch);

 private:
  PlayerBrainBD* mBrain = nullptr;
  int mListener = -1;
};
