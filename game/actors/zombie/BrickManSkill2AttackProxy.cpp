/*
 * Runs the charge from two sides: the tree calls StartRunSkill and then polls UpdateSkill, while
 * FixedUpdate drives the body and checks the way ahead. They meet in mIsDuringSkill: once it is
 * cleared the movement stops, and the next UpdateSkill reports Success. One hit record is reused
 * for doors and actors, so its value is set before each hit.
 */
#include "game/actors/zombie/BrickManSkill2AttackProxy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/AnimationConfig.h"
#include "game/actors/zombie/Skill2Utils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

#include <limits>

// Runs at each enabling, so an actor that is enabled again gets a new hit record and waits out the
// full gap before its next charge.
void BrickManSkill2AttackProxy::OnEnable() {
  mHitInfoData = std::make_shared<HitInfoData>();
  mHitInfoData->attacker = &gameObject();
  mAnimator = GetComponent<eng::Animator>();
  mObjectHolder = GetComponent<ZombieObjectHolder>();
  mRigidbody = GetComponent<eng::Rigidbody2D>();
  mLastRunSkillTime = eng::Time::time();
  mCheckAroundRayCastLayer = Skill2Utils::CheckAroundMask();
}

// The gap counts from the start of the charge, so after a full 2 second run about 3 seconds of
// waiting remain.
bool BrickManSkill2AttackProxy::IsCanRunSkill() { return eng::Time::time() - mLastRunSkillTime > SKILL_GAP_TIME; }

void BrickManSkill2AttackProxy::StartRunSkill() {
  mLastRunSkillTime = mStartSkillTime = eng::Time::time();
  if (mAnimator) mAnimator->SetTrigger(AnimationConfig::Name(AnimationConfig::TRIGGER::playSkill2DuringTrigger));
  mIsDuringSkill = true;
}

void BrickManSkill2AttackProxy::OnSkillInterrupted() {
  mIsDuringSkill = false;
  // Only the horizontal speed is dropped, so an actor interrupted in the air keeps falling.
  if (mRigidbody) mRigidbody->SetVelocity({0.0f, mRigidbody->velocity().y});
}

void BrickManSkill2AttackProxy::FixedUpdate() {
  if (!mIsDuringSkill) return;
  CheckAround();
  // CheckAround may just have ended the charge; without this second test the body would get full
  // charge speed once more after the impact.
  if (!mIsDuringSkill || !mRigidbody) return;
  const eng::Vector2 face = Skill2Utils::FaceDir(transform(), mObjectHolder.get());
  mRigidbody->SetVelocity({face.x * SKILL_MOVE_SPEED, 0.0f});
}

void BrickManSkill2AttackProxy::CheckAround() {
  const eng::Vector2 face = Skill2Utils::FaceDir(transform(), mObjectHolder.get());
  const eng::Vector3 p = transform().position();
  const auto hits = eng::Physics2D::RaycastAll({p.x, p.y + CHECK_RAY_HEIGHT}, face, CHECK_RAY_LENGTH,
                                               mCheckAroundRayCastLayer);
  for (const eng::RaycastHit2D& hit : hits) {
    eng::GameObject* other = Skill2Utils::HitObject(hit);
    if (other == nullptr || other == &gameObject()) continue;
    if (other->CompareTag("Door") || other->CompareTag("RoadBlock")) {
      if (auto* attackable = other->GetComponent<IAttackableObject>()) {
        // The largest int outweighs whatever health the obstacle has left, so one hit is enough.
        mHitInfoData->attackValue = std::numeric_limits<int>::max();
        attackable->OnReceiveHitInfo(mHitInfoData);
      }
    } else if (other->CompareTag("GoodGuy")) {
      // Cleared before the holder is looked up, so a "GoodGuy" without one stops the charge too.
      // The loop goes on, so other objects on the same ray are still handled.
      mIsDuringSkill = false;
      auto* holder = other->GetComponent<ActorBTObjectHolderBasic>();
      if (holder == nullptr) continue;
      mHitInfoData->attackValue = SKILL_DAMAGE;
      holder->OnReceiveHitInfo(mHitInfoData);
      holder->SetOffPhysicControlTime(PUSH_OFF_CONTROL_TIME);
      if (eng::Rigidbody2D* body = holder->rigid2D ? holder->rigid2D.get() : other->GetComponent<eng::Rigidbody2D>()) {
        // Stopping the body first makes the push the same whatever its speed was: an impulse of 10
        // on a mass of 2 gives 5 units per second along the facing direction.
        body->SetVelocity({0.0f, 0.0f});
        body->AddForce(face * SKILL_PUSH_FORCE, eng::ForceMode2D::Impulse);
      }
    }
  }
}

eng::bt::TaskStatus BrickManSkill2AttackProxy::UpdateSkill() {
  // Either the time is up or CheckAround has met an actor; both end as Success, so the tree sees
  // no difference between a hit and a miss.
  if (eng::Time::time() - mStartSkillTime > SKILL_TIME || !mIsDuringSkill) {
    mIsDuringSkill = false;
    if (mRigidbody) mRigidbody->SetVelocity({0.0f, 0.0f});
    return eng::bt::TaskStatus::Success;
  }
  return eng::bt::TaskStatus::Running;
}
