#pragma once

#include "game/framework/QFRecyclableObject.h"

// Shakes the main camera's rig (with the rig's own settings) every time it is
// taken from its pool, when isShakeOnStart.
class ShakeCamera : public QFRecyclableObject {
 public:
  bool isShakeOnStart = true;

  void OnRestore() override;
  void ReadFields(const eng::PrefabFields& fields) override;
};
