#pragma once

// Private to engine/core, part of RuntimeState (include RuntimeState.h).

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/RuntimeState.h"

#include <functional>
#include <vector>

namespace eng {

// The passes of a frame, which Runtime::Step runs in order: the clock, the
// pending Starts, the fixed steps, the hook passes and the systems' slots.
class RuntimeState::FramePasses {
 public:
  explicit FramePasses(RuntimeState& world) : mWorld(world) {}

  void BeginFrame(double realDeltaSeconds);
  void RunPendingStarts();
  void RunFixedSteps();
  void RunPass(Hook hook);
  void RunSystems(void (FrameSystem::*slot)());
  void SendPause(bool paused);
  void SendQuit();

 private:
  // Each system in order; an exception is logged and the next one goes on.
  void SendToSystems(const std::function<void(FrameSystem&)>& call);

  RuntimeState& mWorld;
  std::vector<Component*> mPassBuffer;
};

}  // namespace eng
