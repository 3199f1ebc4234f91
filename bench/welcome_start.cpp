// Start-up to the welcome screen's begin button against the local game
// server. One iteration is a new process of the game in this one (process
// state reset, the game's components, services and scenes registered as
// main() does, no window) that loads "Welcome" and steps frames until the
// begin button shows: ping, configuration sync from the packaged bundle, and
// login with a new account each time. The server runs in this process on a
// free loopback port, with the build's content. Goal: under 1 s.
#include "server/app/GameServer.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/GameMediators.h"
#include "game/GamePlatformServices.h"
#include "game/actors/ActorTypes.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/FrameworkComponents.h"
#include "game/net/NetComponents.h"
#include "game/platform/LocalAccountSignIn.h"
#include "game/scenes/flow/FlowComponents.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/flow/GameScenes.h"
#include "game/scenes/fx/SceneFxComponents.h"
#include "game/scenes/objects/SoundComponents.h"
#include "game/ui/dialogs/GameDialogComponents.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double CAP_SECONDS = 30.0;

fs::path MakeFolder() {
  std::string pattern = (fs::temp_directory_path() / "zs-bench-welcome-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// What main() sets up before the first scene, for a new account each time.
void NewProcess(const gs::GameServer& server, const fs::path& data, int account) {
  eng::ResetProcess();
  eng::Log::SetConsoleEnabled(false);
  fs::remove_all(data);
  eng::Application::SetPersistentDataPath(data);
  eng::Settings::Set("caFile", server.certificate().certFile.string());
  eng::Settings::Set(GlobalConfig::SETTING_SERVER_ADDRESS, server.gameUrl());
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "bench-welcome-" + std::to_string(account));
  GlobalConfig::ResetForTests();
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterActorTypes();
  RegisterNetComponents();
  RegisterGameDialogComponents();
  RegisterSoundComponents();
  RegisterSceneFxComponents();
  RegisterFlowComponents();
  GameLayers::Register();
  RegisterGameMediatorFactories();
  InstallGamePlatformServices();
  eng::Resources::SetRoot(eng::Application::contentPath() / "Resources");
  RegisterGameScenes();
}

bool BeginShown() {
  eng::GameObject* begin = eng::GameObject::Find("WelcomeUI/BeginBtn");
  return begin && begin->activeInHierarchy();
}

void BM_StartToBeginButton(benchmark::State& state) {
  const fs::path folder = MakeFolder();
  gs::GameServerDef def;
  def.port = 0;
  def.dataDir = folder / "server";
  def.contentDir = eng::Application::contentPath();
  auto server = std::make_unique<gs::GameServer>(def);
  try {
    server->Start();
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  int account = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NewProcess(*server, folder / "game", ++account);
    state.ResumeTiming();
    const auto start = Clock::now();
    eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME);
    while (!BeginShown()) {
      eng::Runtime::instance().Step(1.0 / 60.0);
      ++frames;
      if (std::chrono::duration<double>(Clock::now() - start).count() > CAP_SECONDS) {
        state.SkipWithError("no begin button within 30 s");
        break;
      }
    }
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  eng::ResetProcess();
  server.reset();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_StartToBeginButton)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
