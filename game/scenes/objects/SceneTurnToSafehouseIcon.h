#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "game/actors/IInteractiveable.h"

#include <memory>

namespace eng {
class Prefab;
}

// The sign that offers to move the safe house into this building: a tap asks
// for confirmation, then smoke, CALL_TO_MOVE_SAFE_HOUSE and the safe-house
// music.
//
// Template fields: "SmokeFXPrefab" (template path), "interactiveRange",
// "isPlayUseInteractiveItemAnimation".
class SceneTurnToSafehouseIcon : public eng::Component, public IInteractiveable {
 public:
  static constexpr const char* MSG_KEY = "Msg_MoveSafeHouse";
  static constexpr float SMOKE_WAIT = 0.2f;
  // The smoke is removed after this long.
  static constexpr float EFFECT_SECONDS = 2.0f;

  float InteractiveRange() const override { return interactiveRange; }
  bool IsPlayUseInteractiveItemAnimation() const override { return isPlayUseInteractiveItemAnimation; }
  void Interactive(eng::GameObject* user) override;

  // The confirmed move.
  eng::Coroutine TurnToSafeHouse();

  std::shared_ptr<eng::Prefab> SmokeFXPrefab;
  float interactiveRange = 0.6f;
  bool isPlayUseInteractiveItemAnimation = false;

  void ReadFields(const eng::PrefabFields& fields) override;
};
