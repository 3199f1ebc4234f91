/*
 * Runs the chief's skill as two steps, a thrown bullet and then a zombie wave. The work sits in
 * the static RunChiefSkill, which takes the bullet, anchor and actor as arguments, so it needs no
 * ChiefAttackProxy on the actor.
 */
#include "game/actors/zombie/ChiefAttackProxy.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/actors/zombie/ZombieThrowHelper.h"
#include "game/data/rules/GameLogicUtils.h"

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<std::string>& ChiefAttackProxy::WaveIds() {
  static const std::vector<std::string> ids{"Z007", "Z008", "Z009"};
  return ids;
}

void ChiefAttackProxy::ReadFields(const eng::PrefabFields& fields) {
  BasicZombieAttackProxy::ReadFields(fields);
  SkillBulletPrefab = ZombieTemplates::Load(fields, "SkillBulletPrefab");
}

void ChiefAttackProxy::Initialize() {
  if (eng::Transform* anchor = transform().Find("SkillBulletPH")) mSkillBulletPH = anchor;
  BasicZombieAttackProxy::Initialize();
}

void ChiefAttackProxy::SkillAttack(IAttackableObject* target) {
  (void)target;
  RunChiefSkill(SkillBulletPrefab, mSkillBulletPH.get(), gameObject());
}

void ChiefAttackProxy::RunChiefSkill(const std::shared_ptr<eng::Prefab>& bullet, const eng::Transform* anchor,
                                     eng::GameObject& actor) {
  // Without the anchor child the bullet leaves from the actor's own position.
  const eng::Vector3 at = anchor != nullptr ? anchor->position() : actor.transform().position();
  ZombieThrowHelper::ThrowFrom(bullet, at, actor.transform(), {.thrower = &actor, .strength = 0.0f, .spin = true});
  GameLogicUtils::CreateZombieWaveOnScene(WAVE_MIN, WAVE_MAX, WaveIds());
}
