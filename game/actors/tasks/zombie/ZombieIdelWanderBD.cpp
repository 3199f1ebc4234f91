/*
 * Makes an idle zombie alternate between random pauses and short walks, turning away from walls
 * and ledges. mIsWalking splits OnUpdate into a walking half, which only looks for a reason to
 * stop, and a resting half, which decides when to set off. The task does not move the actor itself
 * but raises the holder's IsMoveActorBySpeed, a flag that other branches can change too.
 */
#include "game/actors/tasks/zombie/ZombieIdelWanderBD.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/actors/AnimationConfig.h"
#include "game/actors/tasks/zombie/ZombieMoveBD.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaActorAttributeData.h"

void ZombieIdelWanderBD::OnAwake() {
  mObjectHolder = GetComponent<ZombieObjectHolder>();
  mBlockLayer = eng::LayerMask::GetMask({GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK});
  // The random first pause keeps zombies that awake together from all deciding at the same moment.
  mNextDecisionTime = eng::Time::time() + eng::Random::Range(pauseMin, pauseMax);
}

eng::bt::TaskStatus ZombieIdelWanderBD::OnUpdate() {
  if (mObjectHolder == nullptr || mObjectHolder->metaActorProperty == nullptr) return eng::bt::TaskStatus::Success;
  const float now = eng::Time::time();
  if (mIsWalking) {
    if (!mObjectHolder->IsMoveActorBySpeed) {
      mIsWalking = false;  // someone else stopped it
    } else if (now >= mWalkEndTime || IsBlockedAhead()) {
      StopWalk();
    }
    return eng::bt::TaskStatus::Success;
  }
  if (mObjectHolder->IsMoveActorBySpeed) ZombieMoveBD::Stop(*mObjectHolder);  // left walking by another branch
  if (now < mNextDecisionTime) return eng::bt::TaskStatus::Success;
  // Set before the chance is drawn, so a lost draw also waits out a pause. The pause runs during
  // the walk: a 2 second pause and a 3 second walk allow a new decision on the tick after the walk
  // ends.
  mNextDecisionTime = now + eng::Random::Range(pauseMin, pauseMax);
  if (eng::Random::Range(0.0f, 1.0f) >= wanderChance) return eng::bt::TaskStatus::Success;
  FaceSide(eng::Random::Range(0, 2) == 1);
  // Turns round: a negative FaceSign means facing left, so the argument is true and the zombie
  // faces right, and the reverse. If that side is blocked too, it stays put until the next
  // decision.
  if (IsBlockedAhead()) FaceSide(ZombieTaskUtils::FaceSign(*mObjectHolder) < 0.0f);
  if (IsBlockedAhead()) return eng::bt::TaskStatus::Success;
  mIsWalking = true;
  mWalkEndTime = now + eng::Random::Range(walkMin, walkMax);
  mObjectHolder->IsMoveActorBySpeed = true;
  if (auto* animator = GetComponent<eng::Animator>()) {
    animator->SetTrigger(AnimationConfig::Name(AnimationConfig::TRIGGER::playWalkTrigger));
  }
  return eng::bt::TaskStatus::Success;
}

// Blocked means a static block within hitPhysicTestRange, or no floor below a point
// FLOOR_CHECK_AHEAD in front, so a ledge stops the walk just as a wall does.
bool ZombieIdelWanderBD::IsBlockedAhead() const {
  const float dir = ZombieTaskUtils::FaceSign(*mObjectHolder);
  const eng::Vector3 p = transform().position();
  const float range = mObjectHolder->metaActorProperty->hitPhysicTestRange;
  if (eng::Physics2D::Raycast({p.x, p.y + 0.5f}, {dir, 0.0f}, range, mBlockLayer)) return true;
  // Starts 0.1 above the feet, so a floor level with the actor's origin lies below the ray's
  // start.
  const eng::Vector2 ahead{p.x + dir * FLOOR_CHECK_AHEAD, p.y + 0.1f};
  return !eng::Physics2D::Raycast(ahead, {0.0f, -1.0f}, FLOOR_CHECK_DEPTH, mBlockLayer);
}

void ZombieIdelWanderBD::FaceSide(bool right) {
  // Art drawn facing left needs the opposite sign: turning right gives 1 * -1 = -1.
  const float drawn = mObjectHolder->metaActorProperty->originalFaceTo == MetaActorAttributeData::LEFT ? -1.0f : 1.0f;
  eng::Vector3 scale = transform().localScale();
  scale.x = (right ? 1.0f : -1.0f) * drawn;
  transform().SetLocalScale(scale);
}

void ZombieIdelWanderBD::StopWalk() {
  mIsWalking = false;
  ZombieMoveBD::Stop(*mObjectHolder);
}
