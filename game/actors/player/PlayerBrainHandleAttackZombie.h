#pragma once

namespace eng {
class GameObject;
}
class PlayerBrainBD;

// A tap on an enemy becomes an ATTACK command, unless it is the enemy tapped last.
class PlayerBrainHandleAttackZombie {
 public:
  void Initialize(PlayerBrainBD& brain);
  void Dispose();

  void OnTapEnemy(eng::GameObject* target);

 private:
  PlayerBrainBD* mBrain = nullptr;
};
