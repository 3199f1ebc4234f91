#pragma once

namespace eng {

// A service that takes part in the frame (physics, tweens, animators,
// rendering, input). Systems are owned by the runtime and die with it; a
// service reaches its system through Runtime::GetSystem<T>(), which creates it
// on first use. Slots run in this frame order:
//
//   OnInput → [FixedUpdate hooks → OnFixedStep]* → Update hooks → routines and
//   delayed calls → LateUpdate hooks → OnTweens → OnAnimators → OnRender →
//   end-of-frame routines → OnEndOfFrame → deferred destroys → pending scene load
//
// Systems with a lower order() run first within a slot. OnApplicationPause
// follows the components' pause hooks, OnApplicationQuit their quit hooks.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual int order() const { return 0; }

  virtual void OnInput() {}
  virtual void OnFixedStep() {}
  virtual void OnTweens() {}
  virtual void OnAnimators() {}
  virtual void OnRender() {}
  virtual void OnEndOfFrame() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
};

}  // namespace eng
