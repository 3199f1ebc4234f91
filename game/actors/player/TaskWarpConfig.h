#pragma once

// Kinds of wrapped tree actions.
class TaskWarpConfig {
 public:
  static constexpr int ACTION_PLAYER_ATTACK_AIM_BD = 0;
};
