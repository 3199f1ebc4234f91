#pragma once

#include "engine/core/Component.h"

namespace eng {
class Camera;
}

// Fits the camera on its object to the screen once, then removes itself.
// FIX_HEIGHT shows one world unit per pixel with the origin at the screen's
// lower-left corner; the other two types change nothing.
class QFFixCamera : public eng::Component {
 public:
  enum class FixType { FIX_HEIGHT = 0, FIX_WIDTH = 1, FIX_WIDTH_AND_HEIGHT = 2 };

  FixType fixType = FixType::FIX_HEIGHT;
  eng::Camera* mCamera = nullptr;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
};
