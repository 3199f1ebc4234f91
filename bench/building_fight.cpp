// Frame CPU of a building fight, headless and without drawing: the game as
// main() sets it up, the returning player's saved run of the playthroughs
// (tests/fixtures/playthrough/returning-run.json) loaded, the building
// nearest the player entered through the loading scene as from the world
// map, then 600 frames of 1/60 s with the building's zombies finding the
// player and fighting it, each frame timed. Reported: the median and the
// 99th percentile, in ms and as shares of the 16.7 ms frame (goals 3 % and
// 25 %).
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "game/GameActorServices.h"
#include "game/GameComponents.h"
#include "game/GameMediators.h"
#include "game/GamePlatformServices.h"
#include "game/ZombieSceneServices.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/flow/GameScenes.h"
#include "game/worldmap/MapScene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Plays a saved run into a building and reports how long single frames take. StartOnTheSavedRun
// sets the game up, loads tables and records, and steps the runtime until the main scene is
// active; it returns an empty string on success and the reason otherwise. The benchmark calls it
// untimed, steps the warm-up frames, then takes its own clock sample around each timed frame,
// since a median and a percentile need the single values. The game state is process-wide, so the
// process is reset before the set-up and again after the run.
constexpr double FRAME = 1.0 / 60.0;
// About 16.67 ms. The percentages are taken against it, so a median of 0.5 ms reports as 3 %.
constexpr double BUDGET_MS = 1000.0 / 60.0;
// One simulated second, stepped while timing is paused, so the first frames of the new scene stay
// out of the samples.
constexpr int WARM_UP_FRAMES = 60;
constexpr int TIMED_FRAMES = 600;
// 50 simulated seconds at 1/60 s each. The cap turns a scene that never arrives into an error
// instead of an endless loop.
constexpr int LOADING_CAP_FRAMES = 3000;

// False also while no scene is active, so it can be polled during loading.
bool InScene(const char* name) {
  eng::Scene* scene = eng::SceneManager::GetActiveScene();
  return scene && scene->name() == name;
}

// The game as main() starts it, without a window or a server, on the saved run.
std::string StartOnTheSavedRun(const fs::path& data) {
  eng::ResetProcess();
  eng::Log::SetConsoleEnabled(false);
  eng::Application::SetPersistentDataPath(data);
  // A fixed seed, so that repeated runs start from the same random sequence.
  eng::Random::InitState(27);
  RegisterGameComponents();
  GameLayers::Register();
  RegisterGameMediatorFactories();
  InstallGamePlatformServices();
  InstallZombieSceneServices();
  InstallGameActorServices();
  eng::Resources::SetRoot(eng::Application::contentPath() / "Resources");
  RegisterGameScenes();
  MapScene::Register();
  eng::GameObject::Create("Boot")->AddComponent<QuillframeInitHelper>();
  if (auto error = MetaConfigLoader::LoadAll(
          MetaConfigLoader::FromFolder(eng::Application::contentPath() / "bundles" / "gameconfigs"),
          QuillframeFacade::I18N())) {
    return "tables: " + *error;
  }
  QuillframeFacade::I18N().SwitchLanguage(GlobalConfig::I18N_EN);
  std::ifstream in(fs::path(ZS_SOURCE_DIR) / "tests" / "fixtures" / "playthrough" / "returning-run.json");
  // The last argument turns exceptions off. Text that does not parse gives a discarded value,
  // which is no object, so an absent file and a malformed one both end at the next check.
  const nlohmann::json records = nlohmann::json::parse(in, nullptr, false);
  if (!records.is_object()) return "the saved run does not read";
  GlobalConfig::SetPlayerId("bench-building-fight");
  VoManger::IS_ALREADY_INIT = true;
  VoManger& vo = VoManger::instance();
  vo.FromJsonObject(records);
  vo.blackBoard->isAlreadyLogin = true;

  std::shared_ptr<BuildingVo> nearest;
  int best = 1 << 30;
  for (const auto& building : vo.mapVo->allBuildingVoList) {
    const auto* row = building ? MetaSceneGenerate::instance().GetBuildingInfoByID(building->metaBuildingType) : nullptr;
    // The first test also covers an empty list entry, for which row was set to null, so
    // buildingType is read only from a real row.
    if (!row || row->buildingType != MetaSceneGenerateBuildingInfo::BUILDING_TYPE::RANDOM_SHOW) continue;
    // Distance in tile steps along both axes: from a player at (3, 4) to a building at (5, 1) it
    // is 2 + 3 = 5. The strict comparison below keeps the first building found when two are
    // equally near.
    const int d = std::abs(building->x - vo.mapVo->player.x) + std::abs(building->y - vo.mapVo->player.y);
    if (d < best) best = d, nearest = building;
  }
  if (!nearest) return "the saved run has no building to enter";
  // The kind of entry and the target building go into the records before the scene is requested,
  // because LoadScene is given only a name.
  vo.blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::GAME_NORMAL;
  vo.mapVo->currentEnterBuildVo = nearest;
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
  // The scene is tested before each step, so stepping stops as soon as the main scene is active.
  // The check after the loop tells arrival from reaching the cap.
  for (int frame = 0; frame < LOADING_CAP_FRAMES && !InScene(GlobalConfig::SCENE_MAIN); ++frame) {
    eng::Runtime::instance().Step(FRAME);
  }
  if (!InScene(GlobalConfig::SCENE_MAIN)) return "the building did not load";
  return {};
}

void BM_BuildingFightFrame(benchmark::State& state) {
  // mkdtemp replaces the six X in place, so the string must be writable, and it holds the real
  // folder name afterwards.
  std::string pattern = (fs::temp_directory_path() / "zs-bench-fight-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  const fs::path data = pattern;
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string failed = StartOnTheSavedRun(data);
    if (!failed.empty()) {
      state.SkipWithError(failed.c_str());
      // Leaves the loop rather than the function, so the reset and the folder removal below still
      // run; ms is then empty and the statistics are skipped.
      break;
    }
    for (int i = 0; i < WARM_UP_FRAMES; ++i) eng::Runtime::instance().Step(FRAME);
    state.ResumeTiming();
    for (int i = 0; i < TIMED_FRAMES; ++i) {
      const auto start = Clock::now();
      eng::Runtime::instance().Step(FRAME);
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  eng::ResetProcess();
  std::error_code ignored;
  // The overload with an error code does not throw, so a folder that cannot be removed does not
  // end the benchmark.
  fs::remove_all(data, ignored);
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  // Needs the sorted order. With 600 samples this is index 300, the upper of the two middle
  // values.
  const double median = ms[ms.size() / 2];
  // With 600 samples the index is 600 * 99 / 100 = 594, which leaves five slower frames above it.
  const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["median_pct"] = 100.0 * median / BUDGET_MS;
  state.counters["p99_pct"] = 100.0 * p99 / BUDGET_MS;
}
// One iteration already gives 600 samples. Left to itself the library would choose the count and
// could repeat the whole set-up.
BENCHMARK(BM_BuildingFightFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
