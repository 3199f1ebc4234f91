/*
 * Adds a fixed step per frame, so the speed follows the frame rate.
 */
#include "game/scenes/flow/LoadingLoopCircle.h"

#include "engine/core/Transform.h"

void LoadingLoopCircle::Update() {
  eng::Vector3 euler = transform().localEulerAngles();
  euler.z += DEGREES_PER_FRAME;
  transform().SetLocalEulerAngles(euler);
}
