/*
 * Turns events of the player's behaviour tree into game actions. Initialize looks up the rig nodes
 * and registers the handlers, and Dispose removes them by the ids kept in mHandlers. SetWeaponMeta
 * supplies the weapon that a later attack event uses: a shooting weapon sends out a pooled bullet,
 * another one hits the target directly. After an attack, Wear charges the player's record and
 * writes the bullet count back into the tree's "vo" variable.
 */
#include "game/actors/older/PlayerBDHanlder.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/BDConfig.h"
#include "game/actors/IGunBullet.h"
#include "game/actors/IThrowableObject.h"
#include "game/actors/older/FindByName.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/PlayerFacade.h"
#include "game/actors/player/ActorSoundFx.h"
#include "game/actors/player/SceneStuffFirstCreate.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

#include <cmath>

using eng::GameObject;
using Target = eng::Handle<eng::GameObject>;
using EVENT = BDConfig::EVENT;

namespace {

// Gives null for a null player, so Dispose can run before Initialize or a second time and find
// nothing to unregister.
eng::bt::BehaviorTree* TreeOf(PlayerFacade* player) {
  return player != nullptr ? player->GetComponent<eng::bt::BehaviorTree>() : nullptr;
}

// Thrown from the anchor as the current chain throws; the stack pays for it once it flies.
void Throw(const ActorCommand& command, GameObject& thrower, const eng::Transform* anchor) {
  if (!command.throwItemPrefab) return;
  // Without an anchor the object starts at the thrower's own position.
  const eng::Vector3 at = anchor != nullptr ? anchor->position() : thrower.transform().position();
  GameObject* thrown = eng::Instantiate(*command.throwItemPrefab, at, eng::Vector3::zero());
  if (thrown == nullptr) return;
  SceneStuffFirstCreate(*thrown);
  // Facing comes from the sign of the x scale; zero counts as left.
  const bool right = thrower.transform().localScale().x > 0.0f;
  if (auto* throwable = thrown->GetComponent<IThrowableObject>()) {
    throwable->thrower(&thrower);
    if (auto* body = thrown->GetComponent<eng::Rigidbody2D>()) {
      // The two angles, 60 and 120, lie 30 to either side of 90 and so mirror each other.
      const float angle = right ? PlayerBDHanlder::THROW_ANGLE_RIGHT : PlayerBDHanlder::THROW_ANGLE_LEFT;
      const eng::Vector3 d = GeneralUtils::GetDirectionWithAngle2D(angle);
      body->AddForce(eng::Vector2{d.x, d.y} * throwable->throwStrength(), eng::ForceMode2D::Impulse);
      // The torque changes sign with the facing, negative to the right and positive to the left; a
      // strength of 0 or less adds none.
      if (throwable->torqueStrength() > 0.0f) {
        body->AddTorque(right ? -throwable->torqueStrength() : throwable->torqueStrength(), eng::ForceMode2D::Force);
      }
    }
  }
  // The returns above come first, so a missing prefab or a failed instantiation uses up no item.
  if (command.itemVo) (void)PlayerVoHanlder::UseItem(command.itemVo, 1);
}

}  // namespace

// The registered lambdas capture this, so they must not outlive the object. After an earlier
// Dispose, mPlayer is null and this call removes nothing.
PlayerBDHanlder::~PlayerBDHanlder() { Dispose(); }

// Call Dispose before calling this again, or a second set of handlers is added to mHandlers beside
// the first.
void PlayerBDHanlder::Initialize(PlayerFacade& player) {
  mPlayer = &player;
  eng::Transform& self = player.transform();
  mWeaponRig = older::FindByName(self, "weapon_rig");
  if (eng::Transform* smoke = older::FindByName(self, "searchsmoke")) mSearchSmoke = &smoke->gameObject();
  mThrowPH = older::FindByName(self, "throwPH");
  eng::bt::BehaviorTree* tree = TreeOf(mPlayer);
  // The nodes found above are kept even without a tree, but no event will arrive.
  if (tree == nullptr) return;
  mHandlers.push_back(tree->RegisterEvent<Target>(BDConfig::Name(EVENT::ENTER_SEARCH_COMMAND),
                                                  [this](Target target) { OnEnterSearchCommand(target.get()); }));
  mHandlers.push_back(
      tree->RegisterEvent<>(BDConfig::Name(EVENT::SEARCH_COMMAND_QUIT), [this] { OnQuitSearchCommand(); }));
  // Shares its handler with SEARCH_COMMAND_QUIT, so a tree that sends both events causes two quit
  // broadcasts.
  mHandlers.push_back(tree->RegisterEvent<>("SEARCH_FINISH", [this] { OnQuitSearchCommand(); }));
  mHandlers.push_back(tree->RegisterEvent<Target>(BDConfig::Name(EVENT::ENTER_MOVE_AND_ATTACK_COMMAND), [](Target target) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::PLAYER_ENTER_ATTACK_COMMAND, target.get());
  }));
  mHandlers.push_back(tree->RegisterEvent<>(BDConfig::Name(EVENT::PLAY_ATTACK_COMMAND_QUIT), [] {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::PLAYER_QUIT_ATTACK_COMMAND);
  }));
  mHandlers.push_back(tree->RegisterEvent<Target>(BDConfig::Name(EVENT::ATTACK_TARGET),
                                                  [this](Target target) { OnReceiveAttackEvent(target.get()); }));
  mHandlers.push_back(tree->RegisterEvent<>(BDConfig::Name(EVENT::WANT_SHOOT_BUT_NO_BULLET),
                                            [] { eng::Log::Info("Want shoot but no bullet"); }));
  // The tree hands over the running command: its template and the stack it comes from.
  mHandlers.push_back(tree->RegisterEvent<ActorCommandPtr>(BDConfig::Name(EVENT::THROW_ITEM), [this](ActorCommandPtr command) {
    if (command && mPlayer != nullptr) Throw(*command, mPlayer->gameObject(), mThrowPH.get());
  }));
}

void PlayerBDHanlder::Dispose() {
  // The tree is reached through mPlayer, so the ids have to be unregistered before mPlayer is
  // cleared.
  if (eng::bt::BehaviorTree* tree = TreeOf(mPlayer)) {
    for (eng::bt::EventHandlerId id : mHandlers) tree->UnregisterEvent(id);
  }
  mHandlers.clear();
  mPlayer = nullptr;
}

void PlayerBDHanlder::SetWeaponMeta(const std::shared_ptr<MetaWeaponInfo>& weapon, GameObject* weaponObject) {
  mCurrentWeaponMeta = weapon;
  // Cleared before the early return, so an unarmed player or a melee weapon doesn't keep the
  // points of the gun held before.
  mGunPointPH = nullptr;
  mShellPointPH = nullptr;
  if (!weapon || weaponObject == nullptr || weapon->weaponType == MetaWeaponInfo::WEAPON_TYPE::NONE ||
      !weapon->isShootBullet()) {
    return;
  }
  // If a point isn't found, a bullet starts from the player's position instead, while the spark or
  // shell is left out.
  mGunPointPH = weaponObject->transform().Find("sparkPH");
  mShellPointPH = weaponObject->transform().Find("shellPH");
}

// Always returns a hit object; a miss is one whose attackValue is left at its default. With
// missRate 0.75 and no energy the threshold is 0.25: a roll of 0.2 hits, a roll of 0.25 misses. A
// missRate of 0.5 or less leaves no chance to hit at no energy.
std::shared_ptr<HitInfoData> PlayerBDHanlder::GetHitInfoData(const MetaWeaponInfo& weapon, GameObject* attacker) {
  auto hit = std::make_shared<HitInfoData>();
  hit->attacker = attacker;
  const PlayerVo* player = VoManger::instance().playerVo.get();
  float threshold = weapon.missRate;
  if (player != nullptr && player->property.currentEnergy == 0) threshold -= NO_ENERGY_DROP_MISS_RATE;
  if (eng::Random::Range(0.0f, 1.0f) >= threshold) return hit;  // a miss: 0, not critical
  hit->attackValue = weapon.attackValue;
  if (eng::Random::Range(0.0f, 1.0f) <= weapon.criticalRate) {
    eng::Log::Info("暴击了");
    // The fraction is dropped: 15 gives 22.5 and becomes 22, while 1 gives 1.5 and stays 1.
    hit->attackValue = static_cast<int>(std::floor(static_cast<float>(hit->attackValue) * CRITICAL_HIT_PERCENT));
    hit->isCriticalHit = true;
  }
  return hit;
}

void PlayerBDHanlder::OnReceiveAttackEvent(GameObject* target) {
  if (mPlayer == nullptr || target == nullptr || !mCurrentWeaponMeta) return;
  const MetaWeaponInfo& weapon = *mCurrentWeaponMeta;
  GameObject& self = mPlayer->gameObject();
  if (weapon.isShootBullet()) {
    // The direction follows the target's position, not the player's facing; an equal x counts as
    // left.
    const bool right = target->transform().position().x - self.transform().position().x > 0.0f;
    DoDumpShell(right);
    DoDumpSpark(right);
    if (weapon.BulletPrefab) {
      const eng::Transform* gunPoint = mGunPointPH.get();
      const eng::Vector3 at = gunPoint != nullptr ? gunPoint->position() : self.transform().position();
      if (GameObject* bullet = GeneralUtils::QFCloneFromPool(weapon.BulletPrefab, at)) {
        if (auto* gun = bullet->GetComponent<IGunBullet>()) {
          // Hit, miss and critical are rolled at the moment of firing, and the bullet carries the
          // result to the target.
          gun->Shoot(eng::Vector2{right ? 1.0f : -1.0f, 0.0f}, target, GetHitInfoData(weapon, &self), &self);
        }
      }
    }
  } else if (auto* attackable = target->GetComponent<IAttackableObject>()) {
    attackable->OnReceiveHitInfo(GetHitInfoData(weapon, &self));
  }
  // Reached whether or not a bullet was created or the target could be attacked, so such an attack
  // still costs durability and ammunition.
  Wear();
  ActorSoundFx::Play(weapon.soundFX);
}

// Relies on the caller having checked mCurrentWeaponMeta, which is used here without a null test.
void PlayerBDHanlder::Wear() {
  PlayerVo* player = VoManger::instance().playerVo.get();
  // A missing player is meant to leave through the range check below, because player is
  // dereferenced after it; NO_WEAPON_SELECTED therefore has to stay outside the slot indices.
  const int index = player != nullptr ? player->selectWeaponIndex : PlayerVo::NO_WEAPON_SELECTED;
  if (index < 0 || index >= PlayerVo::WEAPON_SLOT_NUM) return;
  if (const auto& item = player->weaponList[static_cast<size_t>(index)]) player->SubItemDurability(item);
  if (!mCurrentWeaponMeta->isShootBullet()) return;
  const std::string& bulletID = mCurrentWeaponMeta->bulletMetaID;
  if (auto bullets = player->GetBagNoDurabilityItemVoByMetaID(bulletID)) player->SubItemVoNumInBag(bullets, 1);
  eng::bt::BehaviorTree* tree = TreeOf(mPlayer);
  if (tree == nullptr) return;
  // Begins with a copy of the attributes the tree holds, so writing the variable back changes only
  // bulletNum; if none are held, the other fields take their defaults.
  ActorAttributeData data;
  if (const ActorAttributeData* held = tree->GetVariableValue<ActorAttributeData>(older::VAR_VO)) data = *held;
  // Counted after the subtraction above, so the tree sees what is left after this shot.
  data.bulletNum = player->GetBagNoDurabilityItemNumByMetaID(bulletID);
  tree->SetVariableValue(older::VAR_VO, data);
}

void PlayerBDHanlder::DoDumpShell(bool right) {
  const eng::Transform* at = mShellPointPH.get();
  if (!mCurrentWeaponMeta->ShellPrefab || at == nullptr) return;
  const float r = eng::Random::Range(5.0f, 30.0f);
  GameObject* shell = GeneralUtils::QFCloneFromPool(mCurrentWeaponMeta->ShellPrefab, at->position());
  auto* body = shell != nullptr ? shell->GetComponent<eng::Rigidbody2D>() : nullptr;
  if (body == nullptr) return;
  // With r from 5 to 30, a shot to the right gives 95 to 120, on the same side of 90 as
  // THROW_ANGLE_LEFT, so the shell flies away from the target. A shot to the left gives 60 to 85.
  const eng::Vector3 d = GeneralUtils::GetDirectionWithAngle2D(right ? 90.0f + r : 90.0f - r);
  body->AddForce(eng::Vector2{d.x, d.y} * SHELL_IMPULSE, eng::ForceMode2D::Impulse);
  // Set outright rather than added, so a reused pooled shell does not build up spin.
  body->SetAngularVelocity(SHELL_SPIN);
}

void PlayerBDHanlder::DoDumpSpark(bool right) {
  const eng::Transform* at = mGunPointPH.get();
  if (!mCurrentWeaponMeta->SparkPrefab || at == nullptr) return;
  GameObject* spark = GeneralUtils::QFCloneFromPool(mCurrentWeaponMeta->SparkPrefab, at->position());
  // Both directions write the full scale, so a pooled spark doesn't keep the flip of its last use.
  if (spark != nullptr) spark->transform().SetLocalScale({right ? 1.0f : -1.0f, 1.0f, 1.0f});
}

void PlayerBDHanlder::OnEnterSearchCommand(GameObject* target) {
  eng::Log::Info("On Receive : OnEnterSearchCommand");
  // The target is passed on even when it is null, so listeners have to allow for that.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::PLAYER_ENTER_SEARCH_COMMAND, target);
}

void PlayerBDHanlder::OnQuitSearchCommand() {
  eng::Log::Info("On Receive : OnQuitSearchCommand");
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::PLAYER_QUIT_SEARCH_COMMAND);
  if (GameObject* smoke = mSearchSmoke.get()) smoke->SetActive(false);
  eng::Transform* rig = mWeaponRig.get();
  // Puts the first child back at the rig's origin; the count is tested first because the rig may
  // be empty.
  if (rig != nullptr && rig->childCount() > 0) rig->GetChild(0)->SetLocalPosition(eng::Vector3::zero());
}
