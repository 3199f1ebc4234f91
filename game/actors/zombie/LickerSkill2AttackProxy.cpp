/*
 * Runs the tongue as a small state machine: StartRunSkill fixes its origin and direction, Update
 * lengthens it until something stops it and then shortens it, and UpdateSkill only tells the tree
 * whether it is still out. mIsDuringSkill marks a run in progress and mIsSkillStatusGoOut its
 * outward half. A caught actor is held by handle and dragged along during the return.
 */
#include "game/actors/zombie/LickerSkill2AttackProxy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/AnimationConfig.h"
#include "game/actors/zombie/Skill2Utils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

#include <algorithm>
#include <limits>

void LickerSkill2AttackProxy::ReadFields(const eng::PrefabFields& fields) {
  lickerAttackValue = fields.GetInt("lickerAttackValue", lickerAttackValue);
}

void LickerSkill2AttackProxy::OnEnable() {
  mHitInfoData = std::make_shared<HitInfoData>();
  mHitInfoData->attacker = &gameObject();
  mAnimator = GetComponent<eng::Animator>();
  mObjectHolder = GetComponent<ZombieObjectHolder>();
  mLastRunSkillTime = eng::Time::time();
  // The tongue child is optional: without it the skill still runs, undrawn, from the actor's own
  // position.
  if (eng::Transform* tongue = transform().Find("SkillTongue")) {
    mSkillTongue = tongue->gameObject().GetComponent<eng::SpriteRenderer>();
  }
  HideTongue();
  mCheckAroundRayCastLayer = Skill2Utils::CheckAroundMask();
}

bool LickerSkill2AttackProxy::IsCanRunSkill() { return eng::Time::time() - mLastRunSkillTime > SKILL_GAP_TIME; }

void LickerSkill2AttackProxy::StartRunSkill() {
  mLastRunSkillTime = eng::Time::time();
  if (mAnimator) mAnimator->SetTrigger(AnimationConfig::Name(AnimationConfig::TRIGGER::playSkill2DuringTrigger));
  mIsDuringSkill = true;
  SetTongueWidth(TONGUE_DEFAULT_WIDTH);
  if (mSkillTongue) {
    mSkillTongue->SetEnabled(true);
    // The origin is taken once, as is the facing direction below, so the contact ray does not
    // follow an actor that moves or turns during the skill.
    const eng::Vector3 at = mSkillTongue->transform().position();
    mCheckStartPosV2 = {at.x, at.y};
  } else {
    const eng::Vector3 at = transform().position();
    mCheckStartPosV2 = {at.x, at.y};
  }
  mCurrentTongueWidth = TONGUE_DEFAULT_WIDTH;
  mIsSkillStatusGoOut = true;
  // Forgets the catch of an earlier run, which would otherwise be dragged along by this one.
  mTargetActorTrans = nullptr;
  mTargetHolder = nullptr;
  mCurrentFaceDir = Skill2Utils::FaceDir(transform(), mObjectHolder.get());
}

void LickerSkill2AttackProxy::OnSkillInterrupted() {
  mIsDuringSkill = false;
  mTargetActorTrans = nullptr;
  mTargetHolder = nullptr;
  HideTongue();
}

void LickerSkill2AttackProxy::Update() {
  if (!mIsDuringSkill) return;
  // 0.2 times 60 is 12 units per second, so growing from 0.7 to 8 takes about 0.61 seconds at any
  // frame rate.
  const float step = TONGUE_MOVE_SPEED_PER_SECOND * eng::Time::deltaTime();
  // With time stopped nothing moves, and the contact test is skipped as well.
  if (step <= 0.0f) return;
  if (mIsSkillStatusGoOut) {
    // Full length is noticed one update after it is reached, so the tongue stays fully out for a
    // frame before it shrinks.
    if (mCurrentTongueWidth >= TONGUE_MAX_WIDTH) {
      mIsSkillStatusGoOut = false;
      return;
    }
    SetTongueWidth(std::min(TONGUE_MAX_WIDTH, mCurrentTongueWidth + step));
    // Tested after growing, so the ray already covers the new length.
    if (CheckContact()) mIsSkillStatusGoOut = false;
    return;
  }
  // The end is likewise seen one update after the tongue is back, and clearing the flag is what
  // lets UpdateSkill report Success.
  if (mCurrentTongueWidth <= TONGUE_DEFAULT_WIDTH) {
    mIsDuringSkill = false;
    HideTongue();
    return;
  }
  const float before = mCurrentTongueWidth;
  SetTongueWidth(std::max(TONGUE_DEFAULT_WIDTH, mCurrentTongueWidth - step));
  // A caught actor that died meanwhile stays where it fell.
  if (mTargetHolder && mTargetHolder->IsDead()) mTargetActorTrans = nullptr;
  if (eng::Transform* caught = mTargetActorTrans.get()) {
    eng::Vector3 p = caught->position();
    // Moves the actor by the length really lost, not by the step: shrinking from 0.8 with a step
    // of 0.2 stops at 0.7, so it is pulled 0.1 against the facing direction.
    p.x -= (before - mCurrentTongueWidth) * mCurrentFaceDir.x;
    caught->SetPosition(p);
  }
}

bool LickerSkill2AttackProxy::CheckContact() {
  // The ray is as long as the tongue is now, so nothing beyond the drawn tip is touched. The first
  // hit that is a breakable door or road block, a "GoodGuy" or a wall ends the search; other tags
  // are passed over.
  const auto hits =
      eng::Physics2D::RaycastAll(mCheckStartPosV2, mCurrentFaceDir, mCurrentTongueWidth, mCheckAroundRayCastLayer);
  for (const eng::RaycastHit2D& hit : hits) {
    eng::GameObject* other = Skill2Utils::HitObject(hit);
    if (other == nullptr || other == &gameObject()) continue;
    if (other->CompareTag("Door") || other->CompareTag("RoadBlock")) {
      auto* attackable = other->GetComponent<IAttackableObject>();
      if (attackable == nullptr) continue;
      mHitInfoData->attackValue = std::numeric_limits<int>::max();
      attackable->OnReceiveHitInfo(mHitInfoData);
      return true;
    }
    if (other->CompareTag("GoodGuy")) {
      Catch(*other);
      // The tongue turns back even if Catch held nobody.
      return true;
    }
    if (other->CompareTag("Wall")) return true;
  }
  return false;
}

void LickerSkill2AttackProxy::Catch(eng::GameObject& actor) {
  auto* holder = actor.GetComponent<ActorBTObjectHolderBasic>();
  if (holder == nullptr) return;
  mHitInfoData->attackValue = lickerAttackValue;
  holder->OnReceiveHitInfo(mHitInfoData);
  // An actor killed by this hit is not caught, so the tongue comes back empty.
  if (holder->IsDead()) return;
  // A return from full length takes about 0.61 seconds, less than this 1 second, so the actor does
  // not walk against the pull.
  holder->SetOffPhysicControlTime(CATCH_OFF_CONTROL_TIME);
  mTargetActorTrans = &actor.transform();
  mTargetHolder = holder;
}

// Moves nothing itself; a skill that is not running also reports Success.
eng::bt::TaskStatus LickerSkill2AttackProxy::UpdateSkill() {
  if (mIsDuringSkill) return eng::bt::TaskStatus::Running;
  HideTongue();
  return eng::bt::TaskStatus::Success;
}

// Sets the logical and the drawn width together, so the ray and the sprite agree.
void LickerSkill2AttackProxy::SetTongueWidth(float width) {
  mCurrentTongueWidth = width;
  if (mSkillTongue) mSkillTongue->SetSize({width, TONGUE_DEFAULT_HEIGTH});
}

void LickerSkill2AttackProxy::HideTongue() {
  if (mSkillTongue) mSkillTongue->SetEnabled(false);
}
