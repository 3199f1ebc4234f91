/*
 * Scans both sides at eye height for an enemy and raises the found event on the actor's own tree,
 * where ZombieIdelDetectHandler turns it into commands. Look filters actor hits by tag, and
 * OnUpdate then checks the line to the enemy for walls and doors. The scan is repeated on each
 * tick, and no sighting is remembered between ticks.
 */
#include "game/actors/tasks/zombie/ZombieDetectRoundBD.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/actors/BDConfig.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaActorAttributeData.h"

#include <cmath>

using eng::bt::TaskStatus;

void ZombieDetectRoundBD::OnAwake() {
  mObjectHolder = GetComponent<ZombieObjectHolder>();
  mActorCheckLayer = eng::LayerMask::GetMask({GlobalConfig::LAYER_ACTOR});
  mPhysicCheckLayer = eng::LayerMask::GetMask({GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK});
}

// Hits with another tag are passed over, so actors of the same side do not block the view.
eng::GameObject* ZombieDetectRoundBD::Look(eng::Vector2 origin, float dirX, float range, const char* enemyTag) const {
  for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll(origin, {dirX, 0.0f}, range, mActorCheckLayer)) {
    eng::Collider2D* collider = hit.collider();
    if (collider != nullptr && collider->gameObject().CompareTag(enemyTag)) return &collider->gameObject();
  }
  return nullptr;
}

TaskStatus ZombieDetectRoundBD::OnUpdate() {
  if (mObjectHolder == nullptr || mObjectHolder->metaActorProperty == nullptr) return TaskStatus::Success;
  const eng::Vector3 at = transform().position();
  const eng::Vector2 p{at.x, at.y + EYE_HEIGHT};
  // An actor tagged "BadGuy" looks for "GoodGuy"; one with a different tag looks for "BadGuy".
  const char* enemyTag = gameObject().CompareTag("BadGuy") ? "GoodGuy" : "BadGuy";
  const float range = mObjectHolder->metaActorProperty->viewRange;
  eng::GameObject* sighted = Look(p, 1.0f, range, enemyTag);
  // The left is searched only when the right shows no enemy, so with one on each side the right
  // one is taken, even if it is farther away.
  if (sighted == nullptr) sighted = Look(p, -1.0f, range, enemyTag);
  if (sighted == nullptr) return TaskStatus::Success;
  const float dx = sighted->transform().position().x - at.x;
  const float sign = dx > 0.0f ? 1.0f : (dx < 0.0f ? -1.0f : 0.0f);
  // An enemy at exactly the same x gives no direction to cast in, so the wall test is skipped and
  // it counts as seen.
  if (sign != 0.0f) {
    // The ray ends at the enemy's x, so a wall behind it does not hide it: from x 2 to an enemy at
    // x 5 the length is 3. The loop walks the hits because blocks with other tags do not stop the
    // view.
    for (const eng::RaycastHit2D& hit :
         eng::Physics2D::RaycastAll(p, {sign, 0.0f}, std::fabs(dx), mPhysicCheckLayer)) {
      eng::Collider2D* collider = hit.collider();
      if (collider == nullptr) continue;
      const eng::GameObject& block = collider->gameObject();
      if (block.CompareTag("Wall") || block.CompareTag("Door")) return TaskStatus::Success;
    }
  }
  tree().SendEvent(BDConfig::Name(BDConfig::EVENT::ZOMBIE_FOUND_ENEMEY), eng::Handle<eng::GameObject>(sighted));
  return TaskStatus::Success;
}
