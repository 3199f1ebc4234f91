#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class ConfigCheckContext;
class MetaBuildingTemplate;
class MetaSceneGenerateBuildingInfo;

// What the building generator and the street take for granted: zombie
// budgets that can be spent, floor plans that fit and can be filled, random
// sizes it can lay out, room pieces for every style and width it asks for,
// and weighted lists that can draw.
class ConfigGenerationCheck {
 public:
  // Runs of empty tiles longer than this have no room partition.
  static constexpr int32_t MAX_FILL_RUN = 9;

  static void Run(ConfigCheckContext& context);

 private:
  // Plan name -> its longest run of empty tiles.
  using PlanRuns = std::map<std::string, int32_t, std::less<>>;

  // Checks a plan; returns its longest run of empty tiles (0 when full).
  static int32_t CheckPlan(ConfigCheckContext& context, const MetaBuildingTemplate& plan);
  static void CheckBuilding(ConfigCheckContext& context, const MetaSceneGenerateBuildingInfo& building,
                            const PlanRuns& planRuns);
  static void CheckEnemies(ConfigCheckContext& context);
  static void CheckRoomWeights(ConfigCheckContext& context);
  static void CheckNeededRooms(ConfigCheckContext& context);
};
