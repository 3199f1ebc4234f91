/*
 * Prepares the bullet template and its anchor, then leaves the whole skill to ChiefAttackProxy in
 * a single update.
 */
#include "game/actors/tasks/zombie/ChiefAttackTargetBD.h"

#include "engine/core/GameObject.h"
#include "game/actors/zombie/ChiefAttackProxy.h"
#include "game/actors/zombie/ZombieTemplates.h"

void ChiefAttackTargetBD::OnAwake() { mSkillBulletPrefab = ZombieTemplates::Load(SkillBulletPrefab); }

// The template is loaded on waking, but the anchor is looked up in OnStart and may be passed on as
// null.
void ChiefAttackTargetBD::OnStart() { mSkillBulletPH = transform().Find("SkillBulletPH"); }

eng::bt::TaskStatus ChiefAttackTargetBD::OnUpdate() {
  ChiefAttackProxy::RunChiefSkill(mSkillBulletPrefab, mSkillBulletPH.get(), gameObject());
  return eng::bt::TaskStatus::Success;
}
