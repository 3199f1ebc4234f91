#pragma once

#include "engine/core/FrameSystem.h"

#include <memory>
#include <typeindex>
#include <utility>

namespace eng {

class RuntimeState;

// The world: every scene, object, routine, delayed call and frame system, and
// the frame loop that ticks them. One instance per process; tests call Reset()
// to stand for a new process.
class Runtime {
 public:
  static Runtime& instance();
  // Destroys everything (OnDisable and OnDestroy still run, quit hooks do not)
  // and starts over with no scenes registered and time at zero.
  static void Reset();

  // Runs one frame. realDeltaSeconds is the real time since the previous
  // frame: a windowed run passes the measured time, a headless run its fixed step.
  void Step(double realDeltaSeconds);

  // Application quit: at the end of the current frame every live component
  // gets OnApplicationQuit, then every object is destroyed and isQuitting()
  // turns true.
  void RequestQuit();
  bool quitRequested() const;
  bool isQuitting() const;
  // Quit now (used when the window closes): quit hooks, then teardown.
  void Shutdown();

  // OnApplicationPause(paused) on every live component, now.
  void NotifyPause(bool paused);

  template <class T>
  T& GetSystem() {
    if (FrameSystem* s = FindSystem(typeid(T))) return static_cast<T&>(*s);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    AddSystem(typeid(T), std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() {
    return static_cast<T*>(FindSystem(typeid(T)));
  }

  RuntimeState& state() { return *mState; }

  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

 private:
  Runtime();
  FrameSystem* FindSystem(std::type_index type);
  void AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system);

  std::unique_ptr<RuntimeState> mState;
};

}  // namespace eng
