#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Handle.h"
#include "game/actors/AnimationConfig.h"

class BDAnimationEventProxy;

// On an animator state: when the state is left, reports eventType to the
// actor's BDAnimationEventProxy (once that has started and set itself here).
//
// In a controller: {"type": "AnimationStateEventProxy", "eventType": "ATTACK_FINISH"}
// (the member name).
class AnimationStateEventProxy : public eng::StateMachineBehaviour {
 public:
  void SetTarget(BDAnimationEventProxy* proxy);

  void ReadFields(const eng::PrefabFields& fields) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& info) override;

  AnimationConfig::EVENT eventType = AnimationConfig::EVENT::NONE;
  eng::Handle<BDAnimationEventProxy> mTarget;
};
