/*
 * Throws the boss's skill bullet from an anchor child. Initialize looks the anchor up by name, and
 * SkillAttack hands its position to ZombieThrowHelper, ignoring the target.
 */
#include "game/actors/zombie/MonkyBossAttackProxy.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/actors/zombie/ZombieThrowHelper.h"

void MonkyBossAttackProxy::ReadFields(const eng::PrefabFields& fields) {
  BasicZombieAttackProxy::ReadFields(fields);
  throwStrength = fields.GetFloat("throwStrength", throwStrength);
  SkillBulletPrefab = ZombieTemplates::Load(fields, "SkillBulletPrefab");
}

void MonkyBossAttackProxy::Initialize() {
  if (eng::Transform* anchor = transform().Find("SkillBulletPH")) mSkillBulletPH = anchor;
  BasicZombieAttackProxy::Initialize();
}

void MonkyBossAttackProxy::SkillAttack(IAttackableObject* target) {
  (void)target;
  // Without the anchor the bullet starts at the actor's own position.
  const eng::Vector3 at = mSkillBulletPH ? mSkillBulletPH->position() : transform().position();
  // A positive throwStrength overrides the bullet's own strength; at 0 or below the helper falls
  // back to the bullet's.
  ZombieThrowHelper::ThrowFrom(SkillBulletPrefab, at, transform(),
                               {.thrower = nullptr, .strength = throwStrength, .spin = false});
}
