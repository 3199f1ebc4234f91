#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/actors/ActorAttributeData.h"
#include "game/actors/BDConfig.h"

namespace eng {
class Rigidbody2D;
}

namespace older {

// Walks the mover (targetGameObject, else the tree's object) towards the
// target object or point at the attributes' speed, facing its way. Running
// while it runs; ending leaves the velocity as it is.
class KeepMoveActor : public eng::bt::Action {
 public:
  eng::bt::Shared<eng::Handle<eng::GameObject>> targetGameObject;
  BDConfig::AIM_TYPE aimType = BDConfig::AIM_TYPE::TARGET;
  eng::bt::Shared<eng::Handle<eng::GameObject>> moveToTarget;
  eng::bt::Shared<eng::Vector2> moveToPosV2;
  eng::bt::Shared<ActorAttributeData> vo;

  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;

  // Turns mover towards aimX (scale x sign by the art's own facing); +1 or -1, the way it now faces.
  static float FaceTowards(eng::GameObject& mover, float aimX, GlobalConfig::DIRECTION_2D originalFaceTo,
                           float defaultScale);

 private:
  eng::Handle<eng::GameObject> mMover;
  eng::Handle<eng::Rigidbody2D> mBody;
  float mSpeed = 0.0f;
  float mDefaultScale = 1.0f;
};

}  // namespace older
