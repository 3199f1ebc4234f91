#pragma once

#include "game/scenes/objects/SoundManger.h"

#include <functional>

// Plays the effects and music changes of scene objects through the sound
// manager; tests install players that record them instead.
class SceneFxSound {
 public:
  using Player = std::function<void(SoundManger::FX)>;
  using MusicPlayer = std::function<void(SoundManger::BG)>;

  // An empty player hands effects (music) back to the sound manager.
  static void SetPlayer(Player player);
  static void SetMusicPlayer(MusicPlayer player);
  static void Play(SoundManger::FX fx);
  static void SwitchMusic(SoundManger::BG bg);

 private:
  static Player& Slot();
  static MusicPlayer& MusicSlot();
};
