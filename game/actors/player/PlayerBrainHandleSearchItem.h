#pragma once

namespace eng {
class GameObject;
}
class PlayerBrainBD;

// A tap on a searchable object becomes an EXPLORE command.
class PlayerBrainHandleSearchItem {
 public:
  void Initialize(PlayerBrainBD& brain);
  void Dispose();

  void OnTapExploreItem(eng::GameObject* target);

 private:
  PlayerBrainBD* mBrain = nullptr;
};
