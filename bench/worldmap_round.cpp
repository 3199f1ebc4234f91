// One world-map round of the player on a generated map: the path to a tile
// five steps away, every step's fog block, costs and street roll, and the
// save at the end of the round.
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/GamePlatformServices.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFPathFind.h"
#include "game/framework/QuillframeFacade.h"
#include "game/worldmap/BigMapPathFindEngine.h"
#include "game/worldmap/BigMapPlayer.h"
#include "game/worldmap/GenerateMapVoHelper.h"
#include "game/worldmap/WorldMapServices.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Distance from start to goal along x, in tiles; y stays the same.
constexpr int STEPS = 5;

// Sets up one generated map and one player, then replays the same round from the same start tile
// in each iteration. Fog and stats are put back by hand at the top of the loop, inside the timing.
void BM_WorldMapRound(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  eng::Random::InitState(11);
  const fs::path folder = fs::temp_directory_path() / "zs-bench-worldmap-round";
  // Removing a folder that does not exist is no error, so this also works on a first run and
  // clears what an interrupted one left behind.
  fs::remove_all(folder);
  fs::create_directories(folder);
  eng::Application::SetPersistentDataPath(folder);
  GlobalConfig::SetPlayerId("bench-player");
  InstallGameRunServices();
  MetaConfigLoader::ResetAllForTests();
  const std::optional<std::string> error = MetaConfigLoader::LoadTables(
      MetaConfigLoader::FromFolder(fs::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs"));
  if (error) {
    state.SkipWithError(error->c_str());
    return;
  }
  VoManger& data = VoManger::instance();
  data.mapVo = std::make_shared<MapVo>(
      GenerateMapVoHelper().GenerateMapVo(GlobalConfig::BIG_MAP_GROUP_NUM_X, GlobalConfig::BIG_MAP_GROUP_NUM_Y));
  // A copy, not a reference: the rounds change the map's own list, and this one must stay as
  // generated.
  const std::vector<QFIntVector2> startFog = data.mapVo->noForgOfWarTileList;
  const int startX = data.mapVo->player.x;
  const int startY = data.mapVo->player.y;
  // Goes right unless that would leave the map, else left. If the width were 100, a start at 94
  // would give 99, while a start at 95 would give 90.
  const int goalX = startX + (startX + STEPS < GlobalConfig::BIG_MAP_TILE_MAX_NUM_X ? STEPS : -STEPS);
  PlayerProperty& property = data.playerVo->property;
  property.maxBlood = property.maxEnergy = property.maxHungry = 100;

  eng::GameObject* object = eng::GameObject::Create("BigMapPlayer");
  BigMapPlayer* player = object->AddComponent<BigMapPlayer>();
  BigMapPathFindEngine engine;
  for (auto _ : state) {
    // Without this reset, later rounds would find the fog already lifted and the stats already
    // drained, and would measure different work from the first.
    data.mapVo->noForgOfWarTileList = startFog;
    property.currentBlood = property.currentEnergy = property.currentHungry = 100;
    const QFPathFindResult path = QFPathFind::FindPath(startX, startY, goalX, startY, &engine);
    // Entry 0 of the path is skipped, so the first move goes to the second entry. An empty path
    // makes no move at all.
    for (size_t i = 1; i < path.paths.size(); ++i) {
      data.mapVo->MarkTileAroundNoForgOfWar(path.paths[i].x, path.paths[i].y);
      player->PlayerMoveToNextTile(path.paths[i].x, path.paths[i].y);
    }
    WorldMapServices::Save();
    benchmark::DoNotOptimize(data.mapVo->noForgOfWarTileList.data());
  }
  // Runs before the instance is reset and the folder deleted, so that no save is left pending for
  // either; it is outside the timed loop.
  VoManger::FlushSaves();
  state.counters["steps"] = STEPS;
  // One item is one whole round, not one step.
  state.SetItemsProcessed(state.iterations());
  VoManger::ResetInstance();
  MetaConfigLoader::ResetAllForTests();
  QuillframeFacade::ResetForTests();
  eng::Runtime::Reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_WorldMapRound);

}  // namespace

BENCHMARK_MAIN();
