#pragma once

#include "engine/core/Component.h"
#include "game/framework/QFMediatorBasic.h"

#include <functional>
#include <memory>
#include <vector>

// The boot, carried by an object of the first scene. The first time it wakes
// in a process it makes the sound manager from its template and registers the
// game's long-lived mediators; later visits of the first scene do nothing.
// The scene's own templates may have made the framework already while they
// were read, so the boot keeps its own flag rather than asking the facade.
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

  static bool IsBooted() { return mIsBooted; }
  // Forgets the boot with the rest of the framework's process state.
  static void ForgetBoot() { mIsBooted = false; }

 protected:
  void Awake() override;

 private:
  static inline bool mIsBooted = false;
};
