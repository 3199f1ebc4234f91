/*
 * Reports that an animator state was left by handing eventType to the actor's
 * BDAnimationEventProxy. That component calls SetTarget from its own Start, so an exit before then
 * finds mTarget empty and is dropped.
 */
#include "game/actors/AnimationStateEventProxy.h"

#include "engine/res/PrefabFields.h"
#include "game/actors/BDAnimationEventProxy.h"

#include <array>
#include <string_view>

void AnimationStateEventProxy::SetTarget(BDAnimationEventProxy* proxy) { mTarget = proxy; }

void AnimationStateEventProxy::ReadFields(const eng::PrefabFields& fields) {
  // Built once, on the first call, with entry i holding the name of event number i.
  static const std::array<std::string_view, 15> names = [] {
    std::array<std::string_view, 15> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = AnimationConfig::Name(static_cast<AnimationConfig::EVENT>(i));
    return all;
  }();
  eng::ReadEnum(fields, "eventType", names, eventType);
}

void AnimationStateEventProxy::OnStateExit(eng::Animator&, const eng::AnimatorStateInfo&) {
  if (mTarget) mTarget->OnReceiveAnimationEvent(eventType);
}
