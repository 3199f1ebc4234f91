#pragma once

#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng
class HitInfoData;

// What zombies ask of the scene layer, which sits above the actors: the
// composition root installs these. Unset hooks do nothing (the player hook
// yields no player).
class ZombieSceneHooks {
 public:
  // Sets off an explosion effect object just taken from its pool.
  static inline std::function<void(eng::GameObject&)> explode;
  // Plays a sound effect by name.
  static inline std::function<void(const std::string&)> playFx;
  // The player's scene object, or null.
  static inline std::function<eng::GameObject*()> player;
  // Opens the button bar over a tapped NPC.
  static inline std::function<void(eng::GameObject&)> showNpcBar;

  static void Explode(eng::GameObject& effect) {
    if (explode) explode(effect);
  }
  static void PlayFx(const std::string& name) {
    if (playFx) playFx(name);
  }
  static eng::GameObject* Player() { return player ? player() : nullptr; }
  static void ShowNpcBar(eng::GameObject& npc) {
    if (showNpcBar) showNpcBar(npc);
  }
  static void Reset() {
    showNpcBar = nullptr;
    explode = nullptr;
    playFx = nullptr;
    player = nullptr;
  }
};
