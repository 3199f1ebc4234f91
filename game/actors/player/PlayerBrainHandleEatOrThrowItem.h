#pragma once

class PlayerBrainBD;
class PlayerVo;

// Usable-item buttons become THROW_ITEM or USE_ITEM commands that keep the
// running command.
class PlayerBrainHandleEatOrThrowItem {
 public:
  void Initialize(PlayerBrainBD& brain);
  void Dispose();

  void OnTapItemIcon(int index);

 private:
  PlayerBrainBD* mBrain = nullptr;
  PlayerVo* mPlayerVo = nullptr;
};
