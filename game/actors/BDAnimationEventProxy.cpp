/*
 * Turns animation event numbers into named events for the behaviour tree on the same object. Start
 * has to run first, since it finds the tree and makes this component the target of the animator's
 * state behaviours.
 */
#include "game/actors/BDAnimationEventProxy.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/AnimationStateEventProxy.h"

#include <string>

void BDAnimationEventProxy::ReadFields(const eng::PrefabFields& fields) {
  isShowDevLog = fields.GetBool("isShowDevLog", isShowDevLog);
}

void BDAnimationEventProxy::Start() {
  mBT = GetComponent<eng::bt::BehaviorTree>();
  if (auto* animator = GetComponent<eng::Animator>()) {
    for (AnimationStateEventProxy* proxy : animator->GetBehaviours<AnimationStateEventProxy>()) proxy->SetTarget(this);
  }
}

void BDAnimationEventProxy::OnReceiveAnimationEvent(int event) {
  const std::string name = AnimationConfig::Name(static_cast<AnimationConfig::EVENT>(event));
  // An empty name means the number, which clip data can set freely, matches no event; it is logged
  // and never reaches the tree.
  if (name.empty()) {
    eng::Log::Warning("BDAnimationEventProxy: no animation event " + std::to_string(event) + " on " +
                      gameObject().name());
    return;
  }
  if (isShowDevLog) eng::Log::Info("Receive animation event : " + name);
  // Without a tree the event ends here, though the log line above still appears.
  if (mBT) mBT->SendEvent(name);
}
