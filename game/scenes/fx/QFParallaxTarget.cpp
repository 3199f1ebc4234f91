/*
 * Moves a layer in step with the main camera. OnEnable takes the starting positions of both, and
 * each Update computes the place afresh from them, so no error builds up over frames.
 */
#include "game/scenes/fx/QFParallaxTarget.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/res/PrefabFields.h"

void QFParallaxTarget::ReadFields(const eng::PrefabFields& fields) {
  enableXDirection = fields.GetBool("enableXDirection", enableXDirection);
  enableYDirection = fields.GetBool("enableYDirection", enableYDirection);
  movePercent = fields.GetFloat("movePercent", movePercent);
}

void QFParallaxTarget::OnEnable() {
  mMainCamera = eng::Camera::main();
  mTargetInitPosV3 = transform().position();
  mTargetPosV3 = mTargetInitPosV3;
  if (mMainCamera) mCameraInitPosV3 = mMainCamera->transform().position();
}

void QFParallaxTarget::Update() {
  if (!mMainCamera) return;
  const eng::Vector3 camera = mMainCamera->transform().position();
  // With the camera gone from 10 to 20 and movePercent 0.25, x is 20 - 10 * 0.25 = 17.5.
  mTargetPosV3.x = enableXDirection ? camera.x - (camera.x - mCameraInitPosV3.x) * movePercent : mTargetInitPosV3.x;
  mTargetPosV3.y = enableYDirection ? camera.y - (camera.y - mCameraInitPosV3.y) * movePercent : mTargetInitPosV3.y;
  mTargetPosV3.z = transform().position().z;
  transform().SetPosition(mTargetPosV3);
}
