#pragma once

#include "engine/core/Component.h"

// Scales the orthographic size of the camera on its object once when the
// object wakes (LOCK_HEIGHT: by 1242 / devHeight), then removes itself.
class CameraAdjustSize : public eng::Component {
 public:
  enum class ADJUST_TYPE { LOCK_WIDTH = 0, LOCK_HEIGHT = 1 };

  ADJUST_TYPE adjustType = ADJUST_TYPE::LOCK_WIDTH;
  int devHeight = 720;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
};
