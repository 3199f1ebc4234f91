#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/actors/zombie/BasicZombieSkill2AttackProxy.h"

#include <cstdint>
#include <memory>

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng
class ActorBTObjectHolderBasic;
class HitInfoData;
class ZombieObjectHolder;

// The licker's tongue (the child "SkillTongue", a tiled sprite): it grows in
// the facing direction until it touches something or reaches
// TONGUE_MAX_WIDTH, then shrinks back to TONGUE_DEFAULT_WIDTH. A door or road
// block it touches breaks; a "GoodGuy" it touches takes lickerAttackValue and,
// while alive, is pulled in as the tongue comes back. It moves in scaled
// time, so it stands still under a dialog.
//
// Template fields: "lickerAttackValue".
class LickerSkill2AttackProxy : public BasicZombieSkill2AttackProxy {
 public:
  static constexpr float TONGUE_DEFAULT_WIDTH = 0.7f;
  static constexpr float TONGUE_DEFAULT_HEIGTH = 0.35f;
  // Units per reference frame of 1/60 s.
  static constexpr float TONGUE_MOVE_SPEED = 0.2f;
  static constexpr float TONGUE_MOVE_SPEED_PER_SECOND = TONGUE_MOVE_SPEED * 60.0f;
  static constexpr float TONGUE_MAX_WIDTH = 8.0f;
  static constexpr float SKILL_GAP_TIME = 10.0f;  // seconds from the last start
  // How long a caught actor does not walk, seconds.
  static constexpr float CATCH_OFF_CONTROL_TIME = 1.0f;

  void StartRunSkill() override;
  void OnSkillInterrupted() override;
  bool IsCanRunSkill() override;
  eng::bt::TaskStatus UpdateSkill() override;

  void ReadFields(const eng::PrefabFields& fields) override;

  bool IsDuringSkill() const { return mIsDuringSkill; }
  bool IsGoingOut() const { return mIsSkillStatusGoOut; }
  float tongueWidth() const { return mCurrentTongueWidth; }
  eng::Transform* caughtActor() const { return mTargetActorTrans.get(); }

  int lickerAttackValue = 60;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // Whether the tongue touched something that stops it.
  bool CheckContact();
  void Catch(eng::GameObject& actor);
  void SetTongueWidth(float width);
  void HideTongue();

  float mLastRunSkillTime = 0.0f;
  bool mIsDuringSkill = false;
  eng::Handle<eng::SpriteRenderer> mSkillTongue;
  eng::Handle<eng::Transform> mTargetActorTrans;
  eng::Handle<ActorBTObjectHolderBasic> mTargetHolder;
  eng::Handle<eng::Animator> mAnimator;
  eng::Handle<ZombieObjectHolder> mObjectHolder;
  std::shared_ptr<HitInfoData> mHitInfoData;
  uint32_t mCheckAroundRayCastLayer = 0;
  eng::Vector2 mCheckStartPosV2;
  float mCurrentTongueWidth = TONGUE_DEFAULT_WIDTH;
  bool mIsSkillStatusGoOut = true;
  eng::Vector2 mCurrentFaceDir{1.0f, 0.0f};
};
