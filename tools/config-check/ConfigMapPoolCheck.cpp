/*
 * Checks the world-map area templates in two stages. Each pool is first read from its JSON text,
 * where single tiles are tested and the places in each template are counted; then the counts alone
 * are used to work out the worst maps a draw could give. The second stage runs only if both pools
 * hold enough templates, which also ensures that its maximum searches have something to read. The
 * building types that the code relies on are compared at the end, whatever became of the pools.
 */
#include "tools/config-check/ConfigMapPoolCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <vector>

#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaEachBuildingTiledInfo.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "tools/config-check/ConfigCheckContext.h"
#include "tools/config-check/ConfigCodeNeeds.h"

namespace {

using BUILDING_TYPE = MetaSceneGenerateBuildingInfo::BUILDING_TYPE;

// Each group of the map takes one template, so this is both the size of a draw and the fewest
// templates a pool must hold.
constexpr int GROUP_COUNT = GlobalConfig::BIG_MAP_GROUP_NUM_X * GlobalConfig::BIG_MAP_GROUP_NUM_Y;

std::string TemplateRow(std::size_t index) { return "allMapInfoList[" + std::to_string(index) + "]"; }

std::string TileField(std::size_t index, const char* member) {
  return "allTileInfoList[" + std::to_string(index) + "]." + member;
}

// The first row of an id answers, as GetBuildingInfoByID does.
const MetaSceneGenerateBuildingInfo* FindBuilding(const std::string& id) {
  // The returned pointer refers into the config's own list, so it is good only while that list
  // stays unchanged.
  for (const auto& building : MetaSceneGenerate::instance().buildingList) {
    if (building.ID == id) return &building;
  }
  return nullptr;
}

// Sum of the n smallest values.
int SmallestSum(std::vector<int> values, std::size_t n) {
  // The vector is taken by value, so sorting leaves the caller's counts in order. For {3, 0, 2}
  // and n 2 the sorted values start with 0 and 2, giving 2.
  std::sort(values.begin(), values.end());
  // The min matters because resize would otherwise grow a short list.
  values.resize(std::min(n, values.size()));
  return std::accumulate(values.begin(), values.end(), 0);
}

}  // namespace

// What one template can contribute to a map; CheckDraws sees nothing else of it.
struct ConfigMapPoolCheck::Counts {
  int storyPlaces = 0;
  int npcPlaces = 0;
  bool hasPlainBuilding = false;  // a building of kind RANDOM_SHOW
};

void ConfigMapPoolCheck::Run(ConfigCheckContext& context) {
  std::vector<Counts> born;
  std::vector<Counts> normal;
  // Both pools are read before either result is tested, so problems in one are reported even when
  // the other can't be used.
  const bool bornRead = ReadPool(context, "BornMapPool", true, born);
  const bool normalRead = ReadPool(context, "NormapMapPool", false, normal);
  if (bornRead && normalRead) CheckDraws(context, born, normal);
  CheckTypedBuildings(context);
}

// Returns true only when the pool yields at least GROUP_COUNT templates. A missing text, broken
// JSON or a wrong top-level shape returns false without adding a finding.
bool ConfigMapPoolCheck::ReadPool(ConfigCheckContext& context, const char* asset, bool isBorn,
                                  std::vector<Counts>& out) {
  const std::optional<std::string> text = context.Text(std::string(asset) + ".json");
  if (!text) return false;
  // The last argument turns parse exceptions off; broken text comes back as a discarded value,
  // which the next line tests.
  const auto root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("allMapInfoList")) return false;
  // The contains test above must come first, because operator[] on a const JSON object may not be
  // used with an absent key.
  const auto& templates = root["allMapInfoList"];
  if (!templates.is_array()) return false;
  // Too few templates are reported, but those present are still checked one by one.
  if (static_cast<int>(templates.size()) < GROUP_COUNT) {
    context.Add(ConfigFinding::MAP_POOL, asset, "allMapInfoList", "allMapInfoList",
                "holds " + std::to_string(templates.size()) + " area templates; the map takes templates 0 to " +
                    std::to_string(GROUP_COUNT - 1));
  }
  for (std::size_t t = 0; t < templates.size(); ++t) {
    Counts counts;
    int safePlaces = 0;
    // A template without a tile list counts as empty and so ends up reported for its missing
    // SafeRoom.
    const auto tiles = templates[t].value("allTileInfoList", nlohmann::json::array());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const std::string key = tiles[i].value("key", "");
      const int x = tiles[i].value("tileX", 0);
      const int y = tiles[i].value("tileY", 0);
      for (const auto& [member, value] : {std::pair{"tileX", x}, std::pair{"tileY", y}}) {
        if (value >= 0 && value < GlobalConfig::BIG_MAP_EACH_GROUP_X_NUM) continue;
        context.Add(ConfigFinding::MAP_POOL, asset, TemplateRow(t), TileField(i, member),
                    "is " + std::to_string(value) + "; tiles of an area run from 0 to " +
                        std::to_string(GlobalConfig::BIG_MAP_EACH_GROUP_X_NUM - 1));
      }
      // The special keys are tested before the building lookup, so they need no row in
      // SceneGenerateConfig.
      if (key == MetaEachBuildingTiledInfo::SPECIAL_KEY_SAFE_HOUSE) {
        ++safePlaces;
        // The player's marker goes one tile left of the start safe house.
        if (isBorn && x == 0) {
          context.Add(ConfigFinding::MAP_POOL, asset, TemplateRow(t), TileField(i, "tileX"),
                      "a start area's SafeRoom tile in column 0 puts the player's marker outside the map");
        }
      } else if (key == MetaEachBuildingTiledInfo::SPECIAL_KEY_FIXED_BUILDING) {
        ++counts.storyPlaces;
      } else if (key == MetaEachBuildingTiledInfo::SPECIAL_KEY_NPC) {
        ++counts.npcPlaces;
      } else if (const MetaSceneGenerateBuildingInfo* building = FindBuilding(key)) {
        // Once set, the flag stays set: one such building is enough for the template.
        counts.hasPlainBuilding = counts.hasPlainBuilding || building->buildingType == BUILDING_TYPE::RANDOM_SHOW;
      } else {
        context.Add(ConfigFinding::REFERENCE, asset, TemplateRow(t), TileField(i, "key"),
                    "no building kind \"" + key + "\" (nor SafeRoom, StoryPlace or NPC)");
      }
    }
    if (safePlaces == 0) {
      context.Add(ConfigFinding::MAP_POOL, asset, TemplateRow(t), "allTileInfoList",
                  "no SafeRoom tile; its area cannot get a safe house");
    }
    out.push_back(counts);
  }
  return static_cast<int>(out.size()) >= GROUP_COUNT;
}

// One born template and GROUP_COUNT - 1 normal ones, any of each after the
// shuffle at load, make a map; every such choice must work.
void ConfigMapPoolCheck::CheckDraws(ConfigCheckContext& context, const std::vector<Counts>& born,
                                    const std::vector<Counts>& normal) {
  // Findings about a whole draw involve both pools but are filed under this one.
  constexpr const char* TABLE = "NormapMapPool";
  // The start area takes one group, and the remaining ones come from the normal pool.
  const std::size_t others = GROUP_COUNT - 1;
  int mustShow = 0;
  for (const auto& building : MetaSceneGenerate::instance().buildingList) {
    if (building.buildingType == BUILDING_TYPE::FIX_BUILDING) ++mustShow;
  }
  // Turns a pool into one number for each template, using the given function, so that the sums and
  // maximums below can share the same helpers.
  auto values = [](const std::vector<Counts>& pool, auto of) {
    std::vector<int> out;
    for (const Counts& counts : pool) out.push_back(of(counts));
    return out;
  };
  const auto story = [](const Counts& c) { return c.storyPlaces; };
  const auto hasStory = [](const Counts& c) { return c.storyPlaces > 0 ? 1 : 0; };
  const auto npc = [](const Counts& c) { return c.npcPlaces; };
  // Reversed on purpose: 1 marks a template without a plain building, so that summing counts the
  // lacking ones.
  const auto noPlain = [](const Counts& c) { return c.hasPlainBuilding ? 0 : 1; };

  // Each area's first StoryPlace tile takes the next must-show building.
  const auto bornWithStory = values(born, hasStory);
  const auto normalWithStory = values(normal, hasStory);
  const int normalGroups = std::accumulate(normalWithStory.begin(), normalWithStory.end(), 0);
  // The highest number of areas with a StoryPlace: 1 if some start template has one, plus as many
  // normal ones as a draw can hold. With six groups and 8 such normal templates this is 1 + min(5,
  // 8) = 6, too many for 5 must-show buildings. Several tiles in one template still count as one
  // area.
  const int mostGroups =
      *std::max_element(bornWithStory.begin(), bornWithStory.end()) + std::min(static_cast<int>(others), normalGroups);
  if (mostGroups > mustShow) {
    context.Add(ConfigFinding::MAP_POOL, TABLE, "allMapInfoList", "allTileInfoList.key",
                std::to_string(mostGroups) +
                    " areas of one map can hold a StoryPlace tile, but SceneGenerateConfig has " +
                    std::to_string(mustShow) + " must-show building(s) for them");
  }
  // The opposite extreme counts tiles: the poorest start template plus the poorest normal ones.
  // With six groups, start counts {1, 2} and normal counts {0, 1, 1, 1, 1, 2} give 1 + 4 = 5.
  const int fewestStory = SmallestSum(values(born, story), 1) + SmallestSum(values(normal, story), others);
  if (fewestStory < mustShow) {
    context.Add(ConfigFinding::MAP_POOL, TABLE, "allMapInfoList", "allTileInfoList.key",
                "a map can get as few as " + std::to_string(fewestStory) + " StoryPlace tile(s) for " +
                    std::to_string(mustShow) + " must-show building(s)");
  }
  // Same worst case as for the StoryPlace tiles, measured against the fixed number of NPC
  // buildings.
  const int fewestNpc = SmallestSum(values(born, npc), 1) + SmallestSum(values(normal, npc), others);
  if (fewestNpc < GlobalConfig::BIG_MAP_NPC_HOUSE_NUM) {
    context.Add(ConfigFinding::MAP_POOL, TABLE, "allMapInfoList", "allTileInfoList.key",
                "a map can get as few as " + std::to_string(fewestNpc) + " NPC tile(s) for " +
                    std::to_string(GlobalConfig::BIG_MAP_NPC_HOUSE_NUM) + " NPC buildings");
  }
  // Plain buildings matter to a draw only if at least one mission item is placed at random.
  bool randomlyPlaced = false;
  for (const MetaMissionItem& item : MetaMissionItemConfig::instance().itemList) {
    randomlyPlaced = randomlyPlaced || item.isRandomPlaceInMap != 0;
  }
  const auto bornWithout = values(born, noPlain);
  const auto normalWithout = values(normal, noPlain);
  // A draw without plain buildings needs a start template that lacks one and enough lacking normal
  // templates to fill all other groups. With six groups, four lacking normal templates aren't
  // enough, as the fifth pick must then bring a plain building.
  if (randomlyPlaced && *std::max_element(bornWithout.begin(), bornWithout.end()) == 1 &&
      std::accumulate(normalWithout.begin(), normalWithout.end(), 0) >= static_cast<int>(others)) {
    context.Add(ConfigFinding::MAP_POOL, TABLE, "allMapInfoList", "allTileInfoList.key",
                "a map can be drawn without a building of kind RANDOM_SHOW (0), where the mission items placed at "
                "random must go");
  }
}

void ConfigMapPoolCheck::CheckTypedBuildings(ConfigCheckContext& context) {
  for (const auto& need : context.needs().typedBuildings) {
    const MetaSceneGenerateBuildingInfo* building = FindBuilding(need.id);
    // An id without a building row is passed over here; only an existing row with another type is
    // reported.
    if (!building || static_cast<int32_t>(building->buildingType) == need.buildingType) continue;
    context.Add(ConfigFinding::MAP_POOL, "SceneGenerateConfig", need.id, "buildingType",
                "is " + std::to_string(static_cast<int32_t>(building->buildingType)) + "; " + need.why + " need " +
                    std::to_string(need.buildingType));
  }
}
