#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/scenes/objects/ISceneLiftLink.h"

#include <cstdint>
#include <memory>
#include <vector>

class BuildingVo;
class MetaSceneGenerateBuildingInfo;

// What the steps of one building generation share.
struct SceneGenDTO {
  const MetaSceneGenerateBuildingInfo* metaBuildingInfo = nullptr;
  eng::Handle<eng::GameObject> sceneRoot;
  eng::Handle<eng::Transform> roomRootTrans;   // "BuildingStart": rooms, doors, walls
  eng::Handle<eng::Transform> actorRootTrans;  // "ActorRoot": generated zombies
  std::vector<bool> tileBlockArray;            // x + y * tileXNum: covered by a room
  std::vector<eng::Handle<eng::GameObject>> tileRoomReferenceArray;  // the room starting at a tile
  int32_t tileXNum = 0;
  int32_t tileYNum = 0;
  std::shared_ptr<BuildingVo> vo;
  // The lifts of the building, one slot per floor, shared with every lift.
  std::shared_ptr<ISceneLiftLink::LiftArray> liftArray;
};
