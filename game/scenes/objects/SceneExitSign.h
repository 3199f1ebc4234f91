#pragma once

#include "engine/core/Component.h"
#include "game/actors/IInteractiveable.h"

// The exit of a building or street: a tap announces GAME_SCENE_QUIT (the
// zombies store their positions) and goes back to the world map.
//
// Template fields: "interactiveRange", "isPlayUseInteractiveItemAnimation".
class SceneExitSign : public eng::Component, public IInteractiveable {
 public:
  static constexpr const char* MAP_SCENE = "MapScene";

  float InteractiveRange() const override { return interactiveRange; }
  bool IsPlayUseInteractiveItemAnimation() const override { return isPlayUseInteractiveItemAnimation; }
  void Interactive(eng::GameObject* user) override;

  float interactiveRange = 0.6f;
  bool isPlayUseInteractiveItemAnimation = false;

  void ReadFields(const eng::PrefabFields& fields) override;
};
