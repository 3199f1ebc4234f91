#pragma once

#include "engine/core/Handle.h"
#include "engine/anim/Animator.h"

#include <string>

class PlayerBrainBD;

// Keeps the animation's "isWeak" flag in step with the blood and shows a
// rising text for each stat that went up.
class PlayerBrainHandleVoPropertyChange {
 public:
  static constexpr float WEAK_BLOOD_RATIO = 0.2f;
  static constexpr float GAIN_TEXT_GAP = 0.8f;

  void Initialize(PlayerBrainBD& brain);
  void Dispose();

  void OnPropertyChange();

 private:
  void SetWeakFlag();
  void ShowGain(const std::string& text, float delay);
  void Remember();

  PlayerBrainBD* mBrain = nullptr;
  eng::Handle<eng::Animator> mAnimator;
  int mLastCheckBlood = 0;
  int mLastCheckEnergy = 0;
  int mLastCheckHungry = 0;
};
