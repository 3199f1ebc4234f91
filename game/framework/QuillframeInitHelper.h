#pragma once

#include "engine/core/Component.h"
#include "game/framework/QFMediatorBasic.h"

#include <functional>
#include <memory>
#include <vector>

// The boot, carried by an object of the first scene. When it wakes, unless
// the framework already exists, it makes the sound manager from its template
// and registers the game's long-lived mediators, once per process. It must
// be the first code of that scene to touch the framework.
//
// The framework does not know the game's mediators: the game's composition
// root hands over their factories at start-up, in boot order.
class QuillframeInitHelper final : public eng::Component {
 public:
  using MediatorFactory = std::function<std::unique_ptr<QFMediatorBasic>()>;

  static constexpr const char* SOUND_MANAGER_PREFAB = "Prefab/Sound/SoundManger";

  // Replaces the list; each factory makes one mediator, registered before the
  // next one is made.
  static void SetMediatorFactories(std::vector<MediatorFactory> factories);
  static const std::vector<MediatorFactory>& GetMediatorFactories();

 protected:
  void Awake() override;
};
