#include "engine/runner/AppRunner.h"
#include "engine/app/Application.h"
#include "engine/runner/LaunchOptions.h"
#include "engine/app/Settings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/GameActorServices.h"
#include "game/GameComponents.h"
#include "game/GameMediators.h"
#include "game/GamePlatformServices.h"
#include "game/ZombieSceneServices.h"
#include "game/data/config/GlobalConfig.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/flow/GameScenes.h"
#include "game/worldmap/MapScene.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = eng::LaunchOptions::Parse(args, error);
  if (!options) {
    std::cerr << "zombie-survival: " << error << "\n\n" << eng::LaunchOptions::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << eng::LaunchOptions::Usage();
    return 0;
  }

  if (!options->dataDir.empty()) eng::Application::SetPersistentDataPath(options->dataDir);
  // Shipped defaults first, then the player's own settings.
  eng::Settings::LoadFile(eng::Application::contentPath() / "settings.json");
  eng::Settings::LoadFile(eng::Application::persistentDataPath() / "settings.json");
  if (!options->serverUrl.empty()) eng::Settings::Set(GlobalConfig::SETTING_SERVER_ADDRESS, options->serverUrl);
  // The local game server keeps its certificate in the "server" folder of the
  // data folder; trust exactly that one unless a CA file is configured.
  if (!eng::Settings::Has("caFile")) {
    eng::Settings::Set("caFile", (eng::Application::persistentDataPath() / "server" / "server.crt").string());
  }
  // A seeded run draws the same numbers in each scene however long the
  // scenes before it waited on the network.
  std::optional<uint32_t> seed = options->seed;
  if (!seed && eng::Settings::Has("seed")) seed = static_cast<uint32_t>(eng::Settings::GetInt("seed"));
  if (seed) {
    eng::Random::InitState(*seed);
    eng::Random::SeedEachScene(*seed);
  }

  RegisterGameComponents();
  GameLayers::Register();
  RegisterGameMediatorFactories();
  InstallGamePlatformServices();
  InstallZombieSceneServices();
  InstallGameActorServices();

  return eng::AppRunner::Run(*options, [] {
    RegisterGameScenes();
    MapScene::Register();
    eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME);
  });
}
