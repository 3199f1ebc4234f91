/*
 * Makes both attacks one ranged throw: ZombieThrowHelper creates and launches the item, then this
 * class gives it the zombie's damage. The target is ignored, since the throw follows the actor's
 * facing.
 */
#include "game/actors/zombie/ThrowZombieAttackProxy.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/actors/zombie/ZombieThrowHelper.h"
#include "game/actors/zombie/ZombieThrowItem.h"

void ThrowZombieAttackProxy::ReadFields(const eng::PrefabFields& fields) {
  BasicZombieAttackProxy::ReadFields(fields);
  ThrowItemPrefab = ZombieTemplates::Load(fields, "ThrowItemPrefab");
  if (eng::GameObject* at = fields.FindObject("throwStartPH")) throwStartPH = &at->transform();
}

void ThrowZombieAttackProxy::NormalAttack(IAttackableObject* target) {
  (void)target;
  const eng::Vector3 at = throwStartPH ? throwStartPH->position() : transform().position();
  // Strength 0 selects the item's own throw strength, and spin keeps its default of true.
  eng::GameObject* thrown =
      ZombieThrowHelper::ThrowFrom(ThrowItemPrefab, at, transform(), {.thrower = &gameObject(), .strength = 0.0f});
  if (thrown == nullptr) return;
  // The item reads attackValue on contact, so it has to be set here; other kinds of template fly
  // without it.
  if (auto* item = thrown->GetComponent<ZombieThrowItem>()) {
    item->attackValue = mObjectHolder != nullptr ? mObjectHolder->GetAttackValue() : 0;
  }
}

void ThrowZombieAttackProxy::SkillAttack(IAttackableObject* target) { NormalAttack(target); }
