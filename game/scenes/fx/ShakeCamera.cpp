/*
 * Triggers a camera shake from the pool's restore call; without a main rig, nothing happens.
 */
#include "game/scenes/fx/ShakeCamera.h"

#include "engine/render/CameraRig.h"
#include "engine/res/PrefabFields.h"

void ShakeCamera::ReadFields(const eng::PrefabFields& fields) {
  isShakeOnStart = fields.GetBool("isShakeOnStart", isShakeOnStart);
}

void ShakeCamera::OnRestore() {
  if (!isShakeOnStart) return;
  if (eng::CameraRig* rig = eng::CameraRig::main()) rig->Shake();
}
