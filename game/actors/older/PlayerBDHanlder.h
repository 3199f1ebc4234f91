#pragma once

#include "engine/bt/EventTable.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class HitInfoData;
class MetaWeaponInfo;
class PlayerFacade;

// Carries out what the player's tree asks for through its events: search and
// attack signals on the bus, the strike or shot, and the throw.
class PlayerBDHanlder {
 public:
  static constexpr float NO_ENERGY_DROP_MISS_RATE = 0.5f;
  static constexpr float CRITICAL_HIT_PERCENT = 1.5f;
  static constexpr float SHELL_IMPULSE = 10.0f;
  static constexpr float SHELL_SPIN = 1000.0f;
  static constexpr float THROW_ANGLE_RIGHT = 60.0f;
  static constexpr float THROW_ANGLE_LEFT = 120.0f;

  PlayerBDHanlder() = default;
  PlayerBDHanlder(const PlayerBDHanlder&) = delete;
  PlayerBDHanlder& operator=(const PlayerBDHanlder&) = delete;
  ~PlayerBDHanlder();

  void Initialize(PlayerFacade& player);
  void Dispose();
  void SetWeaponMeta(const std::shared_ptr<MetaWeaponInfo>& weapon, eng::GameObject* weaponObject);

  // The weapon record alone decides: missRate is the chance to hit (less 0.5
  // at no energy), criticalRate the chance of 1.5 times the damage.
  static std::shared_ptr<HitInfoData> GetHitInfoData(const MetaWeaponInfo& weapon, eng::GameObject* attacker);

  void OnReceiveAttackEvent(eng::GameObject* target);
  void OnEnterSearchCommand(eng::GameObject* target);
  void OnQuitSearchCommand();

 private:
  void DoDumpShell(bool right);
  void DoDumpSpark(bool right);
  void Wear();

  PlayerFacade* mPlayer = nullptr;
  eng::Handle<eng::Transform> mWeaponRig;
  eng::Handle<eng::GameObject> mSearchSmoke;
  eng::Handle<eng::Transform> mThrowPH;
  std::shared_ptr<MetaWeaponInfo> mCurrentWeaponMeta;
  eng::Handle<eng::Transform> mGunPointPH;
  eng::Handle<eng::Transform> mShellPointPH;
  std::vector<eng::bt::EventHandlerId> mHandlers;
};
