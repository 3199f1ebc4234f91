/*
 * The player's component, which owns its helper objects and forwards calls to them. Start creates
 * and initialises the helpers, and OnDestroy disposes of those that hold registrations. A hit,
 * weapon change or search event that arrives before Start finds a null helper and is dropped.
 */
#include "game/actors/older/PlayerFacade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/ActorFollowNode.h"
#include "game/actors/older/PlayerBDHanlder.h"
#include "game/actors/older/PlayerBeatenHandlerOld.h"
#include "game/actors/older/PlayerEffectHandler.h"
#include "game/actors/older/PlayerInteractiveHandler.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"

// Defined here, where the helpers' headers are included, because destroying the owned helpers
// needs their complete types.
PlayerFacade::PlayerFacade() = default;
PlayerFacade::~PlayerFacade() = default;

void PlayerFacade::ReadFields(const eng::PrefabFields& fields) {
  HitBloodFXPrefab = ZombieTemplates::Load(fields, "HitBloodFXPrefab");
  HitNumFXPrefab = ZombieTemplates::Load(fields, "HitNumFXPrefab");
  FollowNodePrefab = ZombieTemplates::Load(fields, "FollowNodePrefab");
  if (eng::GameObject* at = fields.FindObject("hitBloodPlayPosPH")) hitBloodPlayPosPH = &at->transform();
  if (eng::GameObject* at = fields.FindObject("hitNumPlayPosPH")) hitNumPlayPosPH = &at->transform();
}

// The interface's target is what stands for the player in the scene: its own
// object, so code asking an attackable for its object never gets null.
void PlayerFacade::Awake() { _target = &gameObject(); }

void PlayerFacade::Start() {
  PlayerVo* player = VoManger::instance().playerVo.get();
  // Points into the record held by VoManger, so it is valid only as long as that record is.
  vo = player != nullptr ? &player->property : nullptr;
  if (FollowNodePrefab) {
    // Created before the helpers because PlayerBeatenHandlerOld looks for the blood bar under this
    // node.
    followNode = eng::Instantiate(*FollowNodePrefab);
    if (eng::GameObject* node = followNode.get()) {
      if (auto* follow = node->GetComponent<ActorFollowNode>()) follow->target = &transform();
    }
  }
  mInteractive = std::make_unique<PlayerInteractiveHandler>();
  mInteractive->Initialize(*this);
  mBDHander = std::make_unique<PlayerBDHanlder>();
  mBDHander->Initialize(*this);
  mEffectHandler = std::make_unique<PlayerEffectHandler>();
  mEffectHandler->Initialize(*this);
  mBeatenHandler = std::make_unique<PlayerBeatenHandlerOld>();
  mBeatenHandler->Initialize(gameObject(), HitBloodFXPrefab, HitNumFXPrefab, hitBloodPlayPosPH, hitNumPlayPosPH);
  // Comes last: a weapon passed to PlayerFacade::ChangeWeapon before mBDHander exists would be
  // lost.
  mInteractive->ChangeWeapon(player != nullptr ? player->selectWeaponIndex : PlayerVo::NO_WEAPON_SELECTED);
}

void PlayerFacade::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  if (mBeatenHandler) mBeatenHandler->OnReceiveHitInfo(hit);
}

void PlayerFacade::ChangeWeapon(const std::shared_ptr<MetaWeaponInfo>& weapon, eng::GameObject* weaponObject) {
  if (mBDHander) mBDHander->SetWeaponMeta(weapon, weaponObject);
}

void PlayerFacade::OnReceiveSearchAnimationEvent(int isStart) {
  if (mInteractive) mInteractive->OnReceiveSearchAnimationEvent(isStart);
}

void PlayerFacade::OnDestroy() {
  if (mInteractive) mInteractive->Dispose();
  if (mBDHander) mBDHander->Dispose();
  if (mEffectHandler) mEffectHandler->Dispose();
  // Start instantiated this node as an object of its own, so it has to be destroyed explicitly;
  // the handle may already be empty.
  if (eng::GameObject* node = followNode.get()) eng::Destroy(node);
}
