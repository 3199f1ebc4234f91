/*
 * Routes each effect or music change to an installed player if there is one, else to the
 * SoundManger instance, and drops it when neither exists.
 */
#include "game/scenes/objects/SceneFxSound.h"

#include <utility>

// A function-local static is built on first use, so static initialisation order does not matter.
SceneFxSound::Player& SceneFxSound::Slot() {
  static Player player;
  return player;
}

SceneFxSound::MusicPlayer& SceneFxSound::MusicSlot() {
  static MusicPlayer player;
  return player;
}

void SceneFxSound::SetPlayer(Player player) { Slot() = std::move(player); }
void SceneFxSound::SetMusicPlayer(MusicPlayer player) { MusicSlot() = std::move(player); }

void SceneFxSound::Play(SoundManger::FX fx) {
  if (Slot()) {
    Slot()(fx);
    return;
  }
  if (SoundManger* manager = SoundManger::instance()) manager->PlayFX(fx);
}

void SceneFxSound::SwitchMusic(SoundManger::BG bg) {
  if (MusicSlot()) {
    MusicSlot()(bg);
    return;
  }
  if (SoundManger* manager = SoundManger::instance()) manager->SwitchBgMusic(bg);
}
