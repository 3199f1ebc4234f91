/*
 * Checks the data the building generator draws from and hands each problem to the context, so one
 * bad row doesn't stop the rest of the run. Plans are checked first because their longest empty
 * runs, kept by plan name, tell the building pass which room widths a style must offer. The passes
 * over enemies, room weights and needed pieces don't use that result; they read the config
 * singletons and the context directly. Plan layouts are reported under the plan table, while most
 * other findings go under the scene table.
 */
#include "tools/config-check/ConfigGenerationCheck.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaBuildingTemplateConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "tools/config-check/ConfigCheckContext.h"
#include "tools/config-check/ConfigCodeNeeds.h"

namespace {

constexpr const char* SCENE_TABLE = "SceneGenerateConfig";
constexpr const char* PLAN_TABLE = "TemplatePool";
// The room style of lifts; a floor without one cannot be reached.
constexpr const char* LIFT_STYLE = "Lift";

// Builds the path of a list entry: Indexed("roomStyleList", 2, "weight") gives
// "roomStyleList[2].weight", and without a member the path ends at the bracket.
std::string Indexed(const char* list, std::size_t index, const char* member = nullptr) {
  std::string field = std::string(list) + "[" + std::to_string(index) + "]";
  if (member) field += std::string(".") + member;
  return field;
}

// Widths the room partitions use for runs of up to `run` tiles: runs of 1 take
// width 1, runs of 2 to 4 also width 2, runs of 5 or more also width 3.
std::vector<int32_t> WidthsForRuns(int32_t run) {
  // No empty tiles means no widths, so a building whose plans are all full demands no pieces of
  // its styles.
  if (run <= 0) return {};
  if (run == 1) return {1};
  if (run <= 4) return {1, 2};
  return {1, 2, 3};
}

// The longest run a random building of this width leaves beside its lift
// column: the column may stand at either end.
int32_t LongestRandomRun(int32_t width) { return std::max(0, width - 1); }

}  // namespace

void ConfigGenerationCheck::Run(ConfigCheckContext& context) {
  PlanRuns planRuns;
  for (const MetaBuildingTemplate& plan : MetaBuildingTemplateConfig::instance().allMapInfoList) {
    // Of two plans with one name the first is built, as GetBuildingTemplate answers.
    const int32_t longest = CheckPlan(context, plan);
    // A second plan of the same name is still checked above; emplace merely drops its run, so
    // CheckBuilding sees the run of the plan that gets built.
    planRuns.emplace(plan.name, longest);
  }
  for (const MetaSceneGenerateBuildingInfo& building : MetaSceneGenerate::instance().buildingList) {
    CheckBuilding(context, building, planRuns);
  }
  CheckEnemies(context);
  CheckRoomWeights(context);
  CheckNeededRooms(context);
}

// Works in two steps: the rooms are painted onto a tile grid, then each floor is scanned for lifts
// and empty runs. A room that doesn't fit is left unpainted, so its tiles count as empty in the
// second step.
int32_t ConfigGenerationCheck::CheckPlan(ConfigCheckContext& context, const MetaBuildingTemplate& plan) {
  // Doesn't return here: the layout of such a plan is still checked and its run still recorded.
  if (plan.name.starts_with('R')) {
    context.Add(ConfigFinding::PLAN, PLAN_TABLE, plan.name, "name",
                "starts with \"R\", which marks a fully random building, so no building kind can use this plan");
  }
  // Must come before the grid is allocated, because a negative size cast to size_t would ask for
  // an enormous vector. When both sizes are too small, only the width is named.
  if (plan.width < 1 || plan.height < 1) {
    context.Add(ConfigFinding::PLAN, PLAN_TABLE, plan.name, plan.width < 1 ? "width" : "height",
                "is " + std::to_string(plan.width < 1 ? plan.width : plan.height) + "; a plan needs at least 1");
    return 0;
  }
  // Tile -> index of the room covering it.
  std::vector<int> cover(static_cast<std::size_t>(plan.width) * static_cast<std::size_t>(plan.height), -1);
  // One flag for each floor, set below by rooms of the lift style that fit the plan.
  std::vector<bool> floorHasLift(static_cast<std::size_t>(plan.height), false);
  for (std::size_t i = 0; i < plan.allTileInfoList.size(); ++i) {
    const MetaBuildingTemplateRoomInfo& room = plan.allTileInfoList[i];
    // A missing piece doesn't end the checks of this room: it still takes up its tiles, so it must
    // be painted for the runs to come out right.
    if (!context.Room(room.styleID, room.size)) {
      context.Add(ConfigFinding::PLAN, PLAN_TABLE, plan.name, Indexed("allTileInfoList", i, "key"),
                  "no room piece of style \"" + room.styleID + "\" and width " + std::to_string(room.size) +
                      " in SceneGenerateConfig");
    }
    // Guards the indexing below. The grid is stored row by row, so with width 5 a room of size 3
    // at tileX 3 would reach x 5, which is tile 0 of the next floor, or lies past the end on the
    // last floor.
    if (room.size < 1 || room.tileX < 0 || room.tileY < 0 || room.tileY >= plan.height ||
        room.tileX + room.size > plan.width) {
      context.Add(ConfigFinding::PLAN, PLAN_TABLE, plan.name, Indexed("allTileInfoList", i),
                  "room " + room.key + " at tile (" + std::to_string(room.tileX) + ", " + std::to_string(room.tileY) +
                      ") does not fit a plan of " + std::to_string(plan.width) + " x " + std::to_string(plan.height));
      continue;
    }
    if (room.styleID == LIFT_STYLE) floorHasLift[static_cast<std::size_t>(room.tileY)] = true;
    for (int32_t x = room.tileX; x < room.tileX + room.size; ++x) {
      // Row by row index: in a plan 6 wide, tile (2, 1) is entry 2 + 1 * 6 = 8.
      int& owner = cover[static_cast<std::size_t>(x + room.tileY * plan.width)];
      // The room listed earlier keeps the tile. Leaving at the first shared tile limits each room
      // to one overlap finding.
      if (owner >= 0) {
        context.Add(ConfigFinding::PLAN, PLAN_TABLE, plan.name, Indexed("allTileInfoList", i),
                    "room " + room.key + " overlaps allTileInfoList[" + std::to_string(owner) + "] at tile (" +
                        std::to_string(x) + ", " + std::to_string(room.tileY) + ")");
        break;
      }
      owner = static_cast<int>(i);
    }
  }
  int32_t longest = 0;
  for (int32_t y = 0; y < plan.height; ++y) {
    // A plan of a single floor needs no lift, so only taller plans are tested.
    if (plan.height > 1 && !floorHasLift[static_cast<std::size_t>(y)]) {
      context.Add(ConfigFinding::PLAN, PLAN_TABLE, plan.name, "allTileInfoList",
                  "floor " + std::to_string(y) + " has no room of style \"" + LIFT_STYLE + "\", so no lift reaches it");
    }
    int32_t run = 0;
    // Goes one step past the last tile so that a run touching the right edge is closed too; the x
    // < plan.width test keeps that step from reading the grid. With width 6 and rooms on tiles 0
    // and 1, x 2 to 5 count to 4, and x 6 closes the run.
    for (int32_t x = 0; x <= plan.width; ++x) {
      if (x < plan.width && cover[static_cast<std::size_t>(x + y * plan.width)] < 0) {
        ++run;
        continue;
      }
      // Here x is the first tile after the run, so x - run is where it starts: a run of 10 closed
      // at x 12 began at x 2.
      if (run > MAX_FILL_RUN) {
        context.Add(ConfigFinding::PLAN, PLAN_TABLE, plan.name, "allTileInfoList",
                    "floor " + std::to_string(y) + " leaves " + std::to_string(run) + " empty tiles in a row from x " +
                        std::to_string(x - run) + "; the fill cuts runs of at most " + std::to_string(MAX_FILL_RUN));
      }
      longest = std::max(longest, run);
      run = 0;
    }
  }
  return longest;
}

// Goes through the templates first, to sum their weights and find the longest run that a drawable
// one leaves, then tests the styles against that run. For the street only the template weights
// matter, so it leaves before the styles.
void ConfigGenerationCheck::CheckBuilding(ConfigCheckContext& context, const MetaSceneGenerateBuildingInfo& building,
                                          const PlanRuns& planRuns) {
  const bool isStreet = building.ID == context.needs().streetBuildingID;
  int64_t templateWeights = 0;
  int32_t longestRun = 0;
  for (std::size_t i = 0; i < building.buildingTemplateList.size(); ++i) {
    const MetaSceneGenerateBuildingTemplateInfo& entry = building.buildingTemplateList[i];
    if (entry.weight < 0) {
      context.Add(ConfigFinding::WEIGHT, SCENE_TABLE, building.ID, Indexed("buildingTemplateList", i, "weight"),
                  "is " + std::to_string(entry.weight) + "; weights must not be negative");
    }
    // Negative weights are reported and still added, so weights of 5 and -5 total 0 and also
    // trigger the finding on the whole list.
    templateWeights += entry.weight;
    // Stands after the sum so that the street's own list must still have a positive total.
    if (isStreet) continue;
    if (entry.IsRandom()) {
      // Both start below 1, so a key from which no size is read fails the test below.
      int32_t width = -1;
      int32_t height = -1;
      entry.GetRandomTypeBuildingSize(width, height);
      if (width < 1 || height < 1) {
        context.Add(ConfigFinding::PLAN, SCENE_TABLE, building.ID, Indexed("buildingTemplateList", i, "key"),
                    "\"" + entry.key + "\" starts with \"R\" but is not R_<width>_<floors> with both at least 1");
        continue;
      }
      // A width of 10 leaves at most 9 tiles beside the lift and passes; a width of 11 leaves 10
      // and is reported.
      if (LongestRandomRun(width) > MAX_FILL_RUN) {
        context.Add(ConfigFinding::PLAN, SCENE_TABLE, building.ID, Indexed("buildingTemplateList", i, "key"),
                    "a random building " + std::to_string(width) + " tiles wide leaves up to " +
                        std::to_string(LongestRandomRun(width)) +
                        " empty tiles beside its lift; the fill cuts at most " + std::to_string(MAX_FILL_RUN));
      }
      // Entries of weight 0 can't be drawn, so they don't raise the run that the styles have to
      // fill, though their sizes are checked all the same.
      if (entry.weight > 0) longestRun = std::max(longestRun, LongestRandomRun(width));
    } else if (entry.weight > 0) {
      // A key that names no plan adds nothing to the run and is not reported here.
      if (auto plan = planRuns.find(entry.key); plan != planRuns.end()) longestRun = std::max(longestRun, plan->second);
    }
  }
  if (templateWeights <= 0) {
    context.Add(ConfigFinding::WEIGHT, SCENE_TABLE, building.ID, "buildingTemplateList",
                building.buildingTemplateList.empty() ? "is empty; the first visit has nothing to draw"
                                                      : "weighs 0 in all; the first visit draws nothing");
  }
  if (isStreet) return;

  int64_t styleWeights = 0;
  for (std::size_t i = 0; i < building.roomStyleList.size(); ++i) {
    const MetaSceneGenerateRoomStyleType& style = building.roomStyleList[i];
    if (style.weight < 0) {
      context.Add(ConfigFinding::WEIGHT, SCENE_TABLE, building.ID, Indexed("roomStyleList", i, "weight"),
                  "is " + std::to_string(style.weight) + "; weights must not be negative");
    }
    styleWeights += style.weight;
    // A style that is never drawn needs no pieces.
    if (style.weight <= 0) continue;
    std::string missing;
    // Collects the missing widths into one finding for the style. With a longest run of 4 the
    // widths are 1 and 2, so a style that has pieces of width 1 only is reported with "2".
    for (int32_t width : WidthsForRuns(longestRun)) {
      if (!context.Room(style.key, width)) missing += (missing.empty() ? "" : ", ") + std::to_string(width);
    }
    if (!missing.empty()) {
      context.Add(ConfigFinding::PLAN, SCENE_TABLE, building.ID, Indexed("roomStyleList", i, "key"),
                  "no room pieces of style \"" + style.key + "\" for width(s) " + missing +
                      ", which filling runs of up to " + std::to_string(longestRun) + " empty tiles asks for");
    }
  }
  // An empty or weightless style list is fine as long as no drawable template leaves a tile to
  // fill.
  if (longestRun > 0 && styleWeights <= 0) {
    context.Add(ConfigFinding::WEIGHT, SCENE_TABLE, building.ID, "roomStyleList",
                building.roomStyleList.empty() ? "is empty, but its buildings leave empty tiles to fill"
                                               : "weighs 0 in all, but its buildings leave empty tiles to fill");
  }
}

// Looks at zombie budgets from both sides: a building with a budget must list enemies, and each
// listed actor must cost more than 0, since a draw costing 0 or less would never use the budget
// up.
void ConfigGenerationCheck::CheckEnemies(ConfigCheckContext& context) {
  std::map<std::string, std::vector<std::string>, std::less<>> drawnBy;  // actor id -> building kinds
  for (const MetaSceneGenerateBuildingInfo& building : MetaSceneGenerate::instance().buildingList) {
    int32_t budget = 0;
    for (const MetaSceneGenerateBuildingTemplateInfo& entry : building.buildingTemplateList) {
      // Takes the largest budget among drawable templates, because one is enough to cause the
      // problem. Starting from 0 treats negative budgets as none.
      if (entry.weight > 0) budget = std::max(budget, entry.enemyValue);
    }
    if (budget > 0 && building.enemyIDList.empty()) {
      context.Add(ConfigFinding::ENEMY, SCENE_TABLE, building.ID, "enemyIDList",
                  "is empty, but buildingTemplateList gives a zombie budget of up to " + std::to_string(budget) +
                      "; the zombie loop cannot spend it");
    }
    for (const std::string& id : building.enemyIDList) {
      // Creates the entry on first use. The search below keeps a kind from being named twice when
      // its list repeats an actor.
      auto& kinds = drawnBy[id];
      if (std::find(kinds.begin(), kinds.end(), building.ID) == kinds.end()) kinds.push_back(building.ID);
    }
  }
  std::vector<std::string> seen;
  for (const MetaActorInfo& actor : MetaActorConfig::instance().actorList) {
    // Lookups answer with the first row of an id.
    if (std::find(seen.begin(), seen.end(), actor.ID) != seen.end()) continue;
    seen.push_back(actor.ID);
    auto users = drawnBy.find(actor.ID);
    // Actors that no building lists may have any cost. Listed ids without an actor row never come
    // up in this loop, so they give no finding here.
    if (users == drawnBy.end() || actor.enemyValue > 0) continue;
    std::string kinds;
    for (const std::string& kind : users->second) kinds += (kinds.empty() ? "" : ", ") + kind;
    context.Add(ConfigFinding::ENEMY, "ActorConfig", actor.ID, "enemyValue",
                "is " + std::to_string(actor.enemyValue) + ", but the zombie budgets of " + kinds +
                    " draw this actor; a budget only ends by spending positive costs");
  }
}

// Pieces are drawn within a group of one style and width, so weights are summed for each group:
// style "Lift" and size 1 share the key "Lift_1". A single piece may weigh 0 if another in its
// group weighs more.
void ConfigGenerationCheck::CheckRoomWeights(ConfigCheckContext& context) {
  std::vector<std::string> groups;                                   // in the order of their first piece
  std::map<std::string, std::pair<int, int64_t>, std::less<>> sums;  // pieces, weight sum
  for (const MetaSubRoomInfo& room : MetaSceneGenerate::instance().roomList) {
    if (room.weight < 0) {
      context.Add(ConfigFinding::WEIGHT, SCENE_TABLE, room.prefabID, "weight",
                  "is " + std::to_string(room.weight) + "; weights must not be negative");
    }
    const std::string key = room.roomStyle + "_" + std::to_string(room.roomSize);
    // Starts a new group at 0 pieces and weight 0. The map sorts by key, so the separate list is
    // what keeps the findings in table order.
    auto [it, added] = sums.try_emplace(key, 0, 0);
    if (added) groups.push_back(key);
    ++it->second.first;
    it->second.second += room.weight;
  }
  for (const std::string& key : groups) {
    // The lookup can't fail, because a key enters the list only when its sum is created.
    const auto& [pieces, sum] = sums.find(key)->second;
    if (sum > 0) continue;
    context.Add(ConfigFinding::WEIGHT, SCENE_TABLE, key, "roomList",
                "the " + std::to_string(pieces) + " room piece(s) of this style and width weigh " +
                    std::to_string(sum) + " in all; none can be drawn");
  }
}

void ConfigGenerationCheck::CheckNeededRooms(ConfigCheckContext& context) {
  for (const ConfigCodeNeeds::RoomPiece& piece : context.needs().roomPieces) {
    if (context.Room(piece.style, piece.size)) continue;
    // No table row exists to point at, so the row is given as style and width, in the same form as
    // the groups of CheckRoomWeights.
    context.Add(ConfigFinding::PLAN, SCENE_TABLE, piece.style + "_" + std::to_string(piece.size), "roomList",
                "no room piece of style \"" + piece.style + "\" and width " + std::to_string(piece.size) +
                    "; the game needs one for " + piece.why);
  }
}
