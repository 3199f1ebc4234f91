#pragma once

#include "game/scenes/generation/SceneGenDTO.h"

#include <cstdint>
#include <memory>

class MetaBuildingTemplate;
class MetaSceneGenerateBuildingInfo;
class SceneGenDoors;
class SceneGenEndPos;
class SceneGenFromVo;
class SceneGenRooms;
class SceneGenStairs;
class SceneGenZombieAndMissionItem;

namespace eng {
class GameObject;
}

// Builds the current building into the scene in one pass: from the tables
// on the first visit, from its records on every later one.
class SceneGeneratorFacade {
 public:
  static SceneGeneratorFacade& instance();
  // Tests: forget the singleton, as in a new process.
  static void ResetInstance();

  ~SceneGeneratorFacade();

  // A fresh generation record for the scene under sceneRoot and fresh steps.
  void Initialize(eng::GameObject* sceneRoot);
  void SetDTOInfo(int32_t width, int32_t height, int32_t enemyValue);

  // First visit: a weighted draw between the row's random sizes and plans.
  // A failed draw, a missing plan or a size below 1 builds nothing (logged).
  void GenerateBuildingFromMeta(const MetaSceneGenerateBuildingInfo* info);
  void GenerateBuildingWithFullRandom();
  void GenerateBuildingWithTemplete(const MetaBuildingTemplate* buildingTemplate);
  // Later visits: nothing is drawn.
  void GenerateBuildingFromVo();

  // Percent of the building's lights that work; 0 before any generation.
  int32_t GetLightWorkingPrecent() const;

  const std::shared_ptr<SceneGenDTO>& dto() const { return mDTO; }

 private:
  SceneGeneratorFacade();
  void InitDTO(eng::GameObject* sceneRoot);
  void InitSubGen();

  static std::unique_ptr<SceneGeneratorFacade> mInstance;

  std::unique_ptr<SceneGenDoors> mDoorGen;
  std::shared_ptr<SceneGenDTO> mDTO;
  std::unique_ptr<SceneGenEndPos> mEnviromentGen;
  std::unique_ptr<SceneGenRooms> mRoomsGen;
  std::unique_ptr<SceneGenStairs> mStairGen;
  std::unique_ptr<SceneGenZombieAndMissionItem> mZombieGen;
  std::unique_ptr<SceneGenFromVo> mVoGen;
};
