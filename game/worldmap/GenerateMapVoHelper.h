#pragma once

#include "game/data/records/MapVo.h"
#include "game/framework/QFIntVector2.h"

#include <memory>
#include <string>
#include <vector>

class BuildingVo;
class MetaEachMapInfo;
class MetaSceneGenerateBuildingInfo;

// Makes the world map of a new run from the area templates of
// MetaMapPoolConfig, the building kinds of MetaSceneGenerate and the mission
// items of MetaMissionItemConfig. Every random choice of the map is drawn
// here, from eng::Random, in one fixed order:
//   1. shuffle of the must-show buildings;
//   2. start area column, then row;
//   3. per area (column-major: (0,0), (0,1), (1,0) ...) its safe house among
//      its "SafeRoom" tiles;
//   4. shuffle of the "NPC" tiles;
//   5. shuffle of the free "StoryPlace" tiles;
//   6. shuffle of the safe houses outside the start area;
//   7. per mission item placed at random, building draws until one of kind
//      RANDOM_SHOW comes up.
// Templates that break the map's limits are repaired as far as they go and
// every repair is logged with the "[BIGMAP]" prefix; generation never fails.
// A plain object: one per generation, dropped afterwards.
class GenerateMapVoHelper {
 public:
  // Building draws allowed per mission item before it is left unplaced. With
  // a single RANDOM_SHOW building among a hundred the bound is missed with a
  // chance of about e^-100; it only guards against a map that has none.
  static constexpr int MAX_RANDOM_BUILDING_DRAW_NUM = 10000;
  // metaBuildingType of the generated safe houses and NPC buildings; both
  // have rows in the building table.
  static constexpr const char* SAFE_HOUSE_BUILDING_TYPE = "SafeHouse";
  static constexpr const char* NPC_BUILDING_TYPE = "NPC";

  // The map of xMapNum by yMapNum areas of 10 by 10 tiles; the run uses
  // (BIG_MAP_GROUP_NUM_X, BIG_MAP_GROUP_NUM_Y). A non-positive count gives an
  // empty 0 by 0 map (logged) without a draw.
  MapVo GenerateMapVo(int xMapNum, int yMapNum);

 private:
  void DoGenerateEachMapGroup(int groupX, int groupY, const MetaEachMapInfo* mapInfo, bool isStartGroup);
  void DoPushNpcBuilding();
  void DoPushRemainFixedBuilding();
  void DoSetStartSafeHouseAndForgOfWar();
  void DoGenMissionItemToBuilding();
  // A building of kind RANDOM_SHOW drawn uniformly by repeated draws over the
  // whole list; null when the map has none or the bound ran out.
  std::shared_ptr<BuildingVo> GetRandomTypeBuildingVo();

  // The tile of the player's marker beside the start safe house.
  QFIntVector2 GetPlayerTileBeside(const BuildingVo& safeHouse) const;

  static std::shared_ptr<BuildingVo> NewBuildingVo(int x, int y, const std::string& type);

  MapVo mMapVo;
  // Must-show buildings not placed yet, in shuffled order; rows of MetaSceneGenerate.
  std::vector<const MetaSceneGenerateBuildingInfo*> mAllSpecialBuildingMetaList;
  std::vector<QFIntVector2> mRemainFixedBuildingPosList;  // free "StoryPlace" tiles
  std::vector<QFIntVector2> mNPCPosList;                  // every "NPC" tile
  std::vector<std::shared_ptr<BuildingVo>> mNotStartSafeHouseList;
  std::shared_ptr<BuildingVo> mStartSafeHouseVo;
  // Per building of the map, in list order: its row is of kind RANDOM_SHOW.
  std::vector<bool> mIsRandomShowBuildingList;
  int mRandomShowBuildingNum = 0;
};
