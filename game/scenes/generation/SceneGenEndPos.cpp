/*
 * Fits the building's end marker and the camera's right limit to the tile count, so tileXNum must
 * be set beforehand.
 */
#include "game/scenes/generation/SceneGenEndPos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRig.h"

void SceneGenEndPos::Generate() {
  eng::GameObject* root = mDTO->sceneRoot.get();
  eng::Transform* start = root ? root->transform().Find("BuildingStart") : nullptr;
  eng::Transform* end = root ? root->transform().Find("BuildingEnd") : nullptr;
  if (!start || !end) {
    eng::Log::Error("SceneGenEndPos: the scene root has no BuildingStart or BuildingEnd");
    return;
  }
  // Six tiles from a start at 0 give x = 42, in the root's local space; the camera bound below
  // uses the world position.
  end->SetLocalPosition({start->localPosition().x + static_cast<float>(mDTO->tileXNum) * TILE_WIDTH, 0.0f, 0.0f});
  if (eng::CameraRig* rig = eng::CameraRig::main()) rig->SetRightBound(end->position().x + CAMERA_RIGHT_MARGIN);
}
