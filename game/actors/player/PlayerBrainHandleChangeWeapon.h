#pragma once

class PlayerBrainBD;

// Weapon buttons and weapon-slot changes become CHANGE_WEAPON commands.
class PlayerBrainHandleChangeWeapon {
 public:
  void Initialize(PlayerBrainBD& brain);
  // Removes exactly its subscriptions; safe to call again.
  void Dispose();

  void OnTapWeaponIcon(int index);
  void OnUseWeaponChange();

 private:
  PlayerBrainBD* mBrain = nullptr;
};
