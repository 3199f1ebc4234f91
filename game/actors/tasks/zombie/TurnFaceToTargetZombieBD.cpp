/*
 * Faces the actor towards its target through the sign of its x scale, allowing for the side its
 * art was drawn facing.
 */
#include "game/actors/tasks/zombie/TurnFaceToTargetZombieBD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaActorAttributeData.h"

void TurnFaceToTargetZombieBD::OnAwake() { bodyObjectHolder = GetComponent<ZombieObjectHolder>(); }

eng::bt::TaskStatus TurnFaceToTargetZombieBD::OnUpdate() {
  eng::GameObject* t = ZombieTaskUtils::Target(bodyObjectHolder, targetType);
  if (t == nullptr) return eng::bt::TaskStatus::Failure;
  const float dx = t->transform().position().x - transform().position().x;
  const auto* row = bodyObjectHolder->metaActorProperty;
  const float art = row != nullptr && row->originalFaceTo == MetaActorAttributeData::LEFT ? -1.0f : 1.0f;
  // Art drawn facing left needs the opposite sign: a target to the right gives 1 * -1 = -1.
  const float s = (dx > 0.0f ? 1.0f : -1.0f) * art;
  const eng::Vector3 scale = transform().localScale();
  // Sets x to 1 or -1 and y to 1, whatever they were before; only z is kept.
  transform().SetLocalScale({s, 1.0f, scale.z});
  return eng::bt::TaskStatus::Success;
}
