// Plays sound effects by name through the game's sound manager (its shipped
// template, pooled players and the SDL_mixer device), one after another with
// a pause between them, the music asked for but at volume 0; each effect
// played logs "[SOUND] fx <Name>".
//
// Usage: fx-play [--gap SECONDS] [NAME ...]   (no names: every effect)
#include "engine/core/Runtime.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "engine/app/Settings.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/scenes/objects/SoundComponents.h"
#include "game/scenes/objects/SoundManger.h"
#include "game/scenes/objects/SoundVolumes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
  double gap = 1.0;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--gap" && i + 1 < argc) {
      gap = std::atof(argv[++i]);
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty()) {
    for (std::size_t i = 0; i < SoundManger::FX_COUNT; ++i) {
      if (static_cast<SoundManger::FX>(i) != SoundManger::FX::NONE) names.emplace_back(SoundManger::FX_NAMES[i]);
    }
  }
  eng::Resources::SetRoot(ZS_BUILT_CONTENT_DIR);
  eng::Settings::Set(SoundVolumes::KEY_MUSIC_VOLUME, "0");
  eng::RegisterEngineComponents();
  RegisterSoundComponents();
  auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>(QuillframeInitHelper::SOUND_MANAGER_PREFAB);
  if (!prefab) return 1;
  eng::Instantiate(*prefab);
  SoundManger* manager = SoundManger::instance();
  if (!manager) return 1;
  manager->SwitchBgMusic(SoundManger::BG::BigMap);

  constexpr double FRAME = 1.0 / 60.0;
  auto frames = [&](double seconds) {
    for (double t = 0; t < seconds; t += FRAME) {
      eng::Runtime::instance().Step(FRAME);
      std::this_thread::sleep_for(std::chrono::duration<double>(FRAME));
    }
  };
  frames(0.5);
  for (const std::string& name : names) {
    manager->PlayFXByName(name);
    frames(gap);
  }
  return 0;
}
