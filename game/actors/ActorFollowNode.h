#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

// The node that carries the bars over an actor: it sits on its target's
// position every frame and removes itself once the target is gone.
class ActorFollowNode : public eng::Component {
 public:
  eng::Handle<eng::Transform> target;  // the actor's position anchor, set by the holder

 protected:
  void Awake() override;
  void Update() override;

 private:
  eng::Handle<eng::Transform> mTarns;
};
