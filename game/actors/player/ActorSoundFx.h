#pragma once

#include <functional>
#include <string_view>

// Plays a sound effect by its name for the actors, which sit below the sound
// manager; the composition root installs the player. Without one it is silent.
class ActorSoundFx {
 public:
  using Player = std::function<void(std::string_view fxName)>;

  static void SetPlayer(Player player);
  static void Play(std::string_view fxName);
};
