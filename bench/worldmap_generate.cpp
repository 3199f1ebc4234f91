// World-map generation of a new run from the shipped configuration tables.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/records/MapVo.h"
#include "game/framework/QuillframeFacade.h"
#include "game/worldmap/GenerateMapVoHelper.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// ZS_SOURCE_CONTENT_DIR is a build-time macro, so the tables come from the source tree and not
// from a packaged bundle.
std::filesystem::path GameConfigFolder() {
  return std::filesystem::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs";
}

// Clears the loaded tables first, so each call reads them afresh from the folder. LoadTables hands
// back an error text on failure and nothing on success. On false the benchmark is already marked
// as skipped, and the caller must return without entering its loop.
bool LoadShippedTables(benchmark::State& state) {
  MetaConfigLoader::ResetAllForTests();
  const std::optional<std::string> error = MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(GameConfigFolder()));
  if (error) {
    state.SkipWithError(error->c_str());
    return false;
  }
  return true;
}

void BM_GenerateMapVo(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  // Seeded once, before the loop, so iterations do not rewind the shared random state.
  eng::Random::InitState(1);
  if (!LoadShippedTables(state)) return;
  std::size_t buildings = 0;
  for (auto _ : state) {
    // A new helper for each map keeps its construction inside the timing and carries none of its
    // own state into the next iteration.
    GenerateMapVoHelper helper;
    MapVo map = helper.GenerateMapVo(GlobalConfig::BIG_MAP_GROUP_NUM_X, GlobalConfig::BIG_MAP_GROUP_NUM_Y);
    buildings = map.allBuildingVoList.size();
    benchmark::DoNotOptimize(map.allBuildingVoList.data());
  }
  // An empty map would look like a very fast result, so it is reported as an error. The count is
  // that of the last map, not a sum.
  if (buildings == 0) state.SkipWithError("the shipped tables made an empty map");
  state.counters["buildings"] = static_cast<double>(buildings);
  state.SetItemsProcessed(state.iterations());
  MetaConfigLoader::ResetAllForTests();
  QuillframeFacade::ResetForTests();
  eng::Runtime::Reset();
}
BENCHMARK(BM_GenerateMapVo);

// The map text a new run saves, for comparison with generation itself.
void BM_GenerateMapVoAndWriteJson(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  eng::Random::InitState(2);
  if (!LoadShippedTables(state)) return;
  std::size_t bytes = 0;
  for (auto _ : state) {
    GenerateMapVoHelper helper;
    MapVo map = helper.GenerateMapVo(GlobalConfig::BIG_MAP_GROUP_NUM_X, GlobalConfig::BIG_MAP_GROUP_NUM_Y);
    // dump() without an indent gives compact text, and building it is part of the timed work. The
    // counter holds the size of the last map's text.
    bytes = map.ToJsonObject().dump().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
  // The benchmarks of this program share one process, and the library may call each function
  // several times to settle the iteration count, so global state is put back at the end.
  MetaConfigLoader::ResetAllForTests();
  QuillframeFacade::ResetForTests();
  eng::Runtime::Reset();
}
BENCHMARK(BM_GenerateMapVoAndWriteJson);

}  // namespace

BENCHMARK_MAIN();
