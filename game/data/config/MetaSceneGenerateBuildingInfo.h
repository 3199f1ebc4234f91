#pragma once

#include "game/data/config/MetaSceneGenerateBuildingTemplateInfo.h"
#include "game/data/config/MetaSceneGenerateRoomStyleType.h"

#include <cstdint>
#include <string>
#include <vector>

// One building kind of "SceneGenerateConfig"; the row "Street" serves street
// encounters.
class MetaSceneGenerateBuildingInfo {
 public:
  enum class BUILDING_TYPE : int32_t {
    RANDOM_SHOW = 0,  // placed by the area templates
    FIX_BUILDING = 1,  // every map shows it once
    SAFE_HOUSE = 2,
    NPC_BUILDING = 3,
  };

  std::string ID;  // building type id (BuildingVo.metaBuildingType)
  int32_t level = 0;  // danger stars on the world-map icon
  std::string prefab;  // world-map icon under "Prefab/BigMap/Building/"
  std::string bigIcon;  // info-dialog picture under "Img/BigMap/BuildingBigIcon/"
  BUILDING_TYPE buildingType = BUILDING_TYPE::RANDOM_SHOW;
  std::vector<std::string> enemyIDList;  // actor ids, drawn uniformly
  std::vector<std::string> dropItemList;  // item ids shown as possible finds
  int32_t openLightPrecent = 0;  // percent of the lights that work
  std::vector<MetaSceneGenerateRoomStyleType> roomStyleList;
  std::vector<MetaSceneGenerateBuildingTemplateInfo> buildingTemplateList;

  // Sums the weights of both lists. Called once by the table at load.
  void Prepare();

  // A weighted draw over roomStyleList (one draw; see MetaWeightedPick); null,
  // logged, when nothing is drawn.
  const std::string* GetRandomStyleKey() const;
  // A weighted draw over buildingTemplateList; null, logged, when nothing is drawn.
  const MetaSceneGenerateBuildingTemplateInfo* GetRandomBuildingTemplate() const;

 private:
  int64_t mRoomStyleWeightSum = 0;
  int64_t mBuildingTemplateWeightSum = 0;
};
