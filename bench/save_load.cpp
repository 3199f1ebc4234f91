// Save and load of a full late-game run: every tile group holds buildings
// that were all visited, each with its chests, zombies, doors and lights
// recorded, and most of the map cleared of fog.
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/GamePlatformServices.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/RecordsParser.h"
#include "game/data/records/VoManger.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int BUILDINGS = 90;            // a full 30 by 20 map
constexpr int OBJECT_COPIES = 6;         // each recorded object of the sample building, times this

// The golden state's building list grown into a late-game map.
nlohmann::ordered_json LateGameState() {
  std::ifstream in(ZS_SOURCE_DIR "/tests/fixtures/records/GoldenSave.json");
  nlohmann::ordered_json root = nlohmann::ordered_json::parse(in);
  nlohmann::ordered_json& map = root["b"];
  const nlohmann::ordered_json sample = map["a"][0];
  map["a"] = nlohmann::ordered_json::array();
  for (int i = 0; i < BUILDINGS; ++i) {
    nlohmann::ordered_json building = sample;
    building["i"] = i % 30;
    building["j"] = i / 30 * 6;
    for (const char* list : {"b", "c"}) {
      if (!building.contains(list)) continue;
      nlohmann::ordered_json grown = nlohmann::ordered_json::array();
      for (int copy = 0; copy < OBJECT_COPIES; ++copy) {
        for (nlohmann::ordered_json object : building[list]) {
          object["basic_d"] = object.value("basic_d", "") + "_" + std::to_string(copy);
          grown.push_back(std::move(object));
        }
      }
      building[list] = std::move(grown);
    }
    map["a"].push_back(std::move(building));
  }
  nlohmann::ordered_json fog = nlohmann::ordered_json::array();
  for (int x = 0; x < 30; ++x) {
    for (int y = 0; y < 16; ++y) fog.push_back({{"x", x}, {"y", y}});
  }
  map["e"] = std::move(fog);
  return root;
}

class SaveLoadFixture {
 public:
  SaveLoadFixture() {
    mFolder = fs::temp_directory_path() / "zs-bench-save-load";
    fs::remove_all(mFolder);
    fs::create_directories(mFolder);
    eng::Application::SetPersistentDataPath(mFolder);
    eng::Log::SetConsoleEnabled(false);
    GlobalConfig::SetPlayerId("bench-player");
    InstallGameRunServices();
    VoManger::instance().FromJsonObject(LateGameState());
  }
  ~SaveLoadFixture() {
    VoManger::FlushSaves();
    VoManger::ResetInstance();
    fs::remove_all(mFolder);
  }
  std::uintmax_t FileSize() const {
    VoManger::FlushSaves();
    return fs::file_size(mFolder / VoManger::SAVE_FILE_NAME);
  }

 private:
  fs::path mFolder;
};

// What the main thread pays for a save: the small records' JSON and a copy
// of the map; the map's JSON, the text, the compression, the encryption and
// the write run on the save writer, which is waited for outside the timing.
void BM_SaveLateGameRun(benchmark::State& state) {
  SaveLoadFixture fixture;
  for (auto _ : state) {
    VoManger::instance().Save();
    state.PauseTiming();
    VoManger::FlushSaves();
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = static_cast<double>(fixture.FileSize());
}
BENCHMARK(BM_SaveLateGameRun)->Unit(benchmark::kMillisecond);

// A save until it is on disk: the writer's part too.
void BM_SaveLateGameRunToDisk(benchmark::State& state) {
  SaveLoadFixture fixture;
  for (auto _ : state) {
    VoManger::instance().Save();
    VoManger::FlushSaves();
  }
  state.counters["file_bytes"] = static_cast<double>(fixture.FileSize());
}
BENCHMARK(BM_SaveLateGameRunToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of a save, to see where its time goes.
void BM_RecordsToJson(benchmark::State& state) {
  SaveLoadFixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(VoManger::instance().ToJsonObject());
}
BENCHMARK(BM_RecordsToJson)->Unit(benchmark::kMillisecond);

void BM_RecordsDump(benchmark::State& state) {
  SaveLoadFixture fixture;
  const auto json = VoManger::instance().ToJsonObject();
  for (auto _ : state) benchmark::DoNotOptimize(json.dump());
}
BENCHMARK(BM_RecordsDump)->Unit(benchmark::kMillisecond);

// The parts of a load: the records' text to JSON, and the records from it.
void BM_RecordsParse(benchmark::State& state) {
  SaveLoadFixture fixture;
  const std::string text = VoManger::instance().ToJsonObject().dump();
  for (auto _ : state) {
    std::optional<nlohmann::ordered_json> json = RecordsParser::Parse(text);
    benchmark::DoNotOptimize(json);
    RecordsParser::Release(*json);
  }
  state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RecordsParse)->Unit(benchmark::kMillisecond);

void BM_RecordsFromJson(benchmark::State& state) {
  SaveLoadFixture fixture;
  const auto json = VoManger::instance().ToJsonObject();
  for (auto _ : state) {
    state.PauseTiming();
    VoManger::ResetInstance();
    state.ResumeTiming();
    VoManger::instance().FromJsonObject(json);
  }
}
BENCHMARK(BM_RecordsFromJson)->Unit(benchmark::kMillisecond);

// Loads the saved late-game run in every iteration; with newProcess the
// store forgets its key too, as at start-up.
void RunLoads(benchmark::State& state, bool newProcess) {
  SaveLoadFixture fixture;
  VoManger::instance().Save();
  VoManger::FlushSaves();
  for (auto _ : state) {
    state.PauseTiming();
    VoManger::ResetInstance();
    GlobalConfig::SetPlayerId("bench-player");
    if (newProcess) eng::SaveStore::ResetForTests();
    state.ResumeTiming();
    VoManger::LoadOrInitNew();
  }
  state.counters["file_bytes"] = static_cast<double>(fixture.FileSize());
}

// A load in a process that has its key: the derivation is once per process
// (BM_KeyDerivation in save_store).
void BM_LoadLateGameRun(benchmark::State& state) { RunLoads(state, false); }
BENCHMARK(BM_LoadLateGameRun)->Unit(benchmark::kMillisecond);

// The first load of a new process, which derives the key.
void BM_LoadLateGameRunAtStartUp(benchmark::State& state) { RunLoads(state, true); }
BENCHMARK(BM_LoadLateGameRunAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
