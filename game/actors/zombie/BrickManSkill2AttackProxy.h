#pragma once

#include "engine/core/Handle.h"
#include "game/actors/zombie/BasicZombieSkill2AttackProxy.h"

#include <cstdint>
#include <memory>

namespace eng {
class Animator;
class Rigidbody2D;
}  // namespace eng
class HitInfoData;
class ZombieObjectHolder;

// The brick man's charge: for at most SKILL_TIME it runs at SKILL_MOVE_SPEED
// in its facing direction, breaking every door and road block just ahead;
// the first "GoodGuy" it meets takes SKILL_DAMAGE and is pushed away, which
// ends the charge.
class BrickManSkill2AttackProxy : public BasicZombieSkill2AttackProxy {
 public:
  static constexpr int SKILL_DAMAGE = 30;
  static constexpr float SKILL_PUSH_FORCE = 10.0f;
  static constexpr float SKILL_GAP_TIME = 5.0f;     // seconds from the last start
  static constexpr float SKILL_TIME = 2.0f;         // seconds
  static constexpr float SKILL_MOVE_SPEED = 6.0f;   // units per second
  static constexpr float CHECK_RAY_LENGTH = 1.245f;
  static constexpr float CHECK_RAY_HEIGHT = 1.0f;
  // How long a pushed actor does not walk, seconds.
  static constexpr float PUSH_OFF_CONTROL_TIME = 0.2f;

  void StartRunSkill() override;
  void OnSkillInterrupted() override;
  bool IsCanRunSkill() override;
  eng::bt::TaskStatus UpdateSkill() override;

  bool IsDuringSkill() const { return mIsDuringSkill; }

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void CheckAround();

  float mLastRunSkillTime = 0.0f;
  float mStartSkillTime = 0.0f;
  bool mIsDuringSkill = false;
  eng::Handle<eng::Animator> mAnimator;
  eng::Handle<ZombieObjectHolder> mObjectHolder;
  eng::Handle<eng::Rigidbody2D> mRigidbody;
  std::shared_ptr<HitInfoData> mHitInfoData;
  uint32_t mCheckAroundRayCastLayer = 0;
};
