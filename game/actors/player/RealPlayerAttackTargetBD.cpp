/*
 * Carries out one attack within a single update. The holder's command supplies weapon and target:
 * a shooting weapon ejects a shell, shows a spark and launches a bullet that carries the hit roll,
 * while any other weapon hands the roll straight to the target. Durability, ammunition and sound
 * follow whether the roll hit or missed. A missing command, weapon or target ends the task with
 * success before anything is spent.
 */
#include "game/actors/player/RealPlayerAttackTargetBD.h"

#include "engine/core/Random.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/player/ActorSoundFx.h"
#include "game/actors/IGunBullet.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/framework/GeneralUtils.h"

#include <cmath>

namespace {

constexpr float NO_ENERGY_DROP_MISS_RATE = 0.5f;
constexpr float CRITICAL_HIT_PERCENT = 1.5f;

}  // namespace

std::shared_ptr<HitInfoData> RealPlayerAttackTargetBD::GetHitInfoData(const MetaWeaponInfo& weapon,
                                                                      eng::GameObject* attacker) {
  auto hit = std::make_shared<HitInfoData>();
  hit->attacker = attacker;
  const PlayerVo* player = VoManger::instance().playerVo.get();
  // Despite the field's name, m works as the chance to hit: at 0.9 a roll of 0.3 hits and 0.95
  // misses.
  float m = weapon.missRate;
  // Without energy 0.9 falls to 0.4. A rate of 0.5 or less falls to zero or below, and then every
  // roll misses.
  if (player != nullptr && player->property.currentEnergy == 0) m -= NO_ENERGY_DROP_MISS_RATE;
  const float r = eng::Random::Range(0.0f, 1.0f);
  if (r >= m) {
    hit->attackValue = 0;
    hit->isCriticalHit = false;
    // A miss is still a full record with the attacker set and a value of 0, so callers never get
    // null.
    return hit;
  }
  const float percent = static_cast<float>(player != nullptr ? player->property.baseAttackPercent : 100);
  // Rounded down: 150 percent of a weapon value of 15 is 22.5, which becomes 22. A critical hit
  // then makes it 33, since it works on the rounded value.
  hit->attackValue = static_cast<int>(std::floor(percent / 100.0f * static_cast<float>(weapon.attackValue)));
  hit->isCriticalHit = false;
  const GameVo* game = VoManger::instance().gameVo.get();
  // skillCriticalRate is in percent points, so 5 adds 0.05 to the weapon's own rate.
  const float bonus = game != nullptr ? static_cast<float>(game->skillCriticalRate) * 0.01f : 0.0f;
  const float r2 = eng::Random::Range(0.0f, 1.0f);
  if (r2 <= weapon.criticalRate + bonus) {
    hit->attackValue = static_cast<int>(std::floor(static_cast<float>(hit->attackValue) * CRITICAL_HIT_PERCENT));
    hit->isCriticalHit = true;
  }
  return hit;
}

void RealPlayerAttackTargetBD::OnAwake() {
  bodyObjectHolder = GetComponent<PlayerObjectHolder>();
  mRig = GetComponent<eng::Rigidbody2D>();
}

int RealPlayerAttackTargetBD::OnUpdate() {
  auto command = bodyObjectHolder ? bodyObjectHolder->CurrentCommand() : nullptr;
  if (!command || !command->weaponMeta) return TASK_SUCCESS;
  // The local command keeps the record alive during the calls below, even if the holder is given
  // another command meanwhile.
  const MetaWeaponInfo& weapon = *command->weaponMeta;
  eng::GameObject* target = command->currentAttackTarget.get();
  if (target == nullptr) return TASK_SUCCESS;  // nothing to strike, nothing used up

  if (weapon.isShootBullet()) {
    // Shots are purely horizontal, whatever the target's height. A target at exactly the same x is
    // shot at to the left.
    const bool right = target->transform().position().x - transform->position().x > 0.0f;
    const eng::Vector2 direction = right ? eng::Vector2{1.0f, 0.0f} : eng::Vector2{-1.0f, 0.0f};
    EjectShell(weapon, right);
    ShowSpark(weapon, right);
    Shoot(weapon, direction, target);
  } else if (auto* attackable = target->GetComponent<IAttackableObject>()) {
    attackable->OnReceiveHitInfo(GetHitInfoData(weapon, gameObject.get()));
  }
  UseDurabilityAndAmmunition(weapon);
  ActorSoundFx::Play(weapon.soundFX);
  return TASK_SUCCESS;
}

void RealPlayerAttackTargetBD::EjectShell(const MetaWeaponInfo& weapon, bool right) {
  // Like the other two helpers for a shot, this uses bodyObjectHolder unchecked; OnUpdate reaches
  // it only with a command taken from that holder.
  if (!weapon.ShellPrefab || !bodyObjectHolder->shellPH) return;
  const float r = eng::Random::Range(5.0f, 30.0f);
  // The two sides mirror each other around 90 degrees: 95 to 120 for a shot to the right, 60 to 85
  // for one to the left.
  const float angle = right ? 90.0f + r : 90.0f - r;
  eng::GameObject* shell = GeneralUtils::QFCloneFromPool(weapon.ShellPrefab, bodyObjectHolder->shellPH->position());
  auto* body = shell != nullptr ? shell->GetComponent<eng::Rigidbody2D>() : nullptr;
  if (body == nullptr) return;
  const eng::Vector3 d = GeneralUtils::GetDirectionWithAngle2D(angle);
  body->AddForce(eng::Vector2{d.x, d.y} * SHELL_IMPULSE, eng::ForceMode2D::Impulse);
  body->SetAngularVelocity(SHELL_SPIN);
}

void RealPlayerAttackTargetBD::ShowSpark(const MetaWeaponInfo& weapon, bool right) {
  if (!weapon.SparkPrefab || !bodyObjectHolder->gunPointPH) return;
  eng::GameObject* spark = GeneralUtils::QFCloneFromPool(weapon.SparkPrefab, bodyObjectHolder->gunPointPH->position());
  // The scale is set for both sides because a pooled spark may come back still mirrored from its
  // last use.
  if (spark != nullptr) spark->transform().SetLocalScale({right ? 1.0f : -1.0f, 1.0f, 1.0f});
}

void RealPlayerAttackTargetBD::Shoot(const MetaWeaponInfo& weapon, eng::Vector2 direction, eng::GameObject* target) {
  if (!weapon.BulletPrefab) return;
  const eng::Vector3 at = bodyObjectHolder->gunPointPH ? bodyObjectHolder->gunPointPH->position()
                                                       : bodyObjectHolder->transform().position();
  eng::GameObject* bullet = eng::Instantiate(*weapon.BulletPrefab, at, eng::Vector3::zero());
  if (bullet == nullptr) return;
  // Hit, damage and critical are rolled at launch and travel with the bullet, so later changes to
  // the player's stats do not alter them.
  if (auto* gun = bullet->GetComponent<IGunBullet>()) gun->Shoot(direction, target, GetHitInfoData(weapon, gameObject.get()), gameObject.get());
  if (weapon.recoil > 0.0f && mRig) {
    // Pushes the shooter away from the shot: a recoil of 3 on a shot to the right gives an impulse
    // of (-3, 0).
    mRig->AddForce(eng::Vector2{-direction.x, direction.y} * weapon.recoil, eng::ForceMode2D::Impulse);
  }
}

void RealPlayerAttackTargetBD::UseDurabilityAndAmmunition(const MetaWeaponInfo& weapon) {
  PlayerVo* player = VoManger::instance().playerVo.get();
  // Bare hands wear nothing out and use no ammunition.
  if (player == nullptr || player->selectWeaponIndex == PlayerVo::NO_WEAPON_SELECTED) return;
  const int index = player->selectWeaponIndex;
  if (index >= 0 && index < PlayerVo::WEAPON_SLOT_NUM) {
    if (auto item = player->weaponList[static_cast<size_t>(index)]) player->SubItemDurability(item);
  }
  if (!weapon.isShootBullet()) return;
  // One round is taken per attack, after the shot. If the bag holds none, nothing is subtracted;
  // this step does not hold a shot back.
  if (auto bullets = player->GetBagNoDurabilityItemVoByMetaID(weapon.bulletMetaID)) player->SubItemVoNumInBag(bullets, 1);
}
