#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/actors/AnimationConfig.h"

namespace eng::bt {
class BehaviorTree;
}

// Forwards animation events (from clip events by number, and from the
// AnimationStateEventProxy behaviours of its object's animator) to its
// object's tree as events named after AnimationConfig::EVENT.
//
// Template field: "isShowDevLog".
class BDAnimationEventProxy : public eng::Component {
 public:
  // Called by clip events {"function": "OnReceiveAnimationEvent", "int": n}.
  void OnReceiveAnimationEvent(int event);
  void OnReceiveAnimationEvent(AnimationConfig::EVENT event) { OnReceiveAnimationEvent(static_cast<int>(event)); }

  void ReadFields(const eng::PrefabFields& fields) override;

  eng::Handle<eng::bt::BehaviorTree> mBT;
  bool isShowDevLog = false;

 protected:
  void Start() override;
};
