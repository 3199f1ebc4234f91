#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/player/RealTaskActionBase.h"

#include <memory>

class HitInfoData;
class MetaWeaponInfo;

// One attack on the command's target: a bullet for guns, a direct hit for
// melee weapons and bare hands; then durability, ammunition and sound.
class RealPlayerAttackTargetBD : public RealTaskActionBase {
 public:
  static constexpr const char* ID = "kXIizUCpbmDBUuQk";
  static constexpr float SHELL_IMPULSE = 10.0f;
  static constexpr float SHELL_SPIN = 1000.0f;

  // The hit roll of one attack with weapon by attacker.
  static std::shared_ptr<HitInfoData> GetHitInfoData(const MetaWeaponInfo& weapon, eng::GameObject* attacker);

  void OnAwake() override;
  int OnUpdate() override;
  std::string GetID() const override { return ID; }

 private:
  void EjectShell(const MetaWeaponInfo& weapon, bool right);
  void ShowSpark(const MetaWeaponInfo& weapon, bool right);
  void Shoot(const MetaWeaponInfo& weapon, eng::Vector2 direction, eng::GameObject* target);
  static void UseDurabilityAndAmmunition(const MetaWeaponInfo& weapon);

  eng::Handle<PlayerObjectHolder> bodyObjectHolder;
  eng::Handle<eng::Rigidbody2D> mRig;
};
