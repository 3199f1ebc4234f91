/*
 * Picks what a zombie should strike on its way to a selected target. A horizontal ray is cast
 * towards that target, and the first hit whose tag this actor may attack is stored in the command.
 * Hits with other tags are passed over and do not block the search. The layer mask and tag lists
 * are built once in OnAwake.
 */
#include "game/actors/tasks/zombie/FindFirstAttableTargetZombieBD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaActorAttributeData.h"

#include <algorithm>
#include <cmath>

using eng::bt::TaskStatus;
using Tag = GlobalConfig::ALL_TAG;

void FindFirstAttableTargetZombieBD::OnAwake() {
  mZombieObjectHolder = GetComponent<ZombieObjectHolder>();
  mMask = ZombieTaskUtils::Mask(RayCastLayer);
  mBadGuyAttackTags = {Tag::GoodGuy, Tag::Door, Tag::RoadBlock};
  mGoodGuyAttackTags = {Tag::BadGuy};
}

TaskStatus FindFirstAttableTargetZombieBD::OnUpdate() {
  auto command = ZombieTaskUtils::Command(mZombieObjectHolder);
  if (!command) return TaskStatus::Failure;
  eng::GameObject* t = command->GetTargetByType(targetType);
  // Cleared before the search, so a failed update does not leave the previous target in the
  // command.
  command->currentAttackTarget = nullptr;
  if (t == nullptr) return TaskStatus::Failure;
  const eng::Vector3 own = transform().position();
  const float dx = t->transform().position().x - own.x;
  float length = std::fabs(dx);
  const auto* row = mZombieObjectHolder->metaActorProperty;
  // A target 8 units away with a chaseRange of 5 gives a ray of 5, so only things within 5 can be
  // chosen. Without a row, or with a range of 0, the full distance is used.
  if (row != nullptr && row->chaseRange > 0.0f) length = std::min(length, row->chaseRange);
  const eng::Vector2 dir{dx > 0.0f ? 1.0f : -1.0f, 0.0f};
  // Every actor not tagged "GoodGuy" uses the bad guys' list, which includes doors and road
  // blocks.
  const BDUtils::TagList& tags = gameObject().CompareTag("GoodGuy") ? mGoodGuyAttackTags : mBadGuyAttackTags;
  for (const eng::RaycastHit2D& hit :
       eng::Physics2D::RaycastAll({own.x, own.y + RAY_HEIGHT}, dir, length, mMask)) {
    eng::Collider2D* collider = hit.collider();
    // The ray starts at the actor's own x and can hit its own collider, which must not become the
    // target.
    if (collider == nullptr || &collider->gameObject() == &gameObject()) continue;
    if (BDUtils::IsInTagList(collider->gameObject().tag(), tags)) {
      command->currentAttackTarget = &collider->gameObject();
      return TaskStatus::Success;
    }
  }
  return TaskStatus::Failure;
}
