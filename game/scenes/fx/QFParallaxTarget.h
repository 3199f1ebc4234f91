#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace eng {
class Camera;
}

// A background layer that moves against the main camera: per enabled axis
// its position is camera - (camera - camera start) * movePercent, so 0
// follows the camera and 1 holds the camera's starting value; a disabled axis
// keeps its own starting value. z never changes.
class QFParallaxTarget : public eng::Component {
 public:
  bool enableXDirection = true;
  bool enableYDirection = false;
  float movePercent = 1.0f;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  eng::Handle<eng::Camera> mMainCamera;
  eng::Vector3 mCameraInitPosV3;
  eng::Vector3 mTargetInitPosV3;
  eng::Vector3 mTargetPosV3;
};
