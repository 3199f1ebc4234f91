#pragma once

// Private to engine/core: the world's data (objects, clocks, systems, routines,
// scenes) and the lifecycle rules the core classes share. Code outside
// engine/core goes through the public headers.

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneList.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

class Scene;

struct FrameClock {
  int frameCount = 0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;  // seconds
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtime = 0.0;
  double fixedAccumulator = 0.0;
  float timeScale = 1.0f;
  bool inFixedStep = false;
};

enum class Hook { Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy, OnApplicationQuit };

class RuntimeState {
 public:
  // Comparisons of clocks allow for the rounding of summed frame times.
  static constexpr double TIME_EPSILON = 1e-6;
  // Fixed steps run in one frame at most; the excess time is dropped.
  static constexpr int MAX_FIXED_STEPS = 8;
  // Rounds of follow-up work (objects made by OnDestroy, Starts made by Start)
  // before the rest waits for the next frame.
  static constexpr int MAX_FOLLOW_UP_ROUNDS = 64;

  // Every engine operation that may call hooks or destroy runs inside one.
  // Objects and components destroyed meanwhile are dead (handles read null)
  // but their memory is freed only when the outermost operation ends, so a
  // pass or a hook still holding a raw pointer never touches freed memory.
  class OpScope {
   public:
    explicit OpScope(RuntimeState& world);
    ~OpScope();
    OpScope(const OpScope&) = delete;
    OpScope& operator=(const OpScope&) = delete;

   private:
    RuntimeState& mWorld;
  };
  // Objects and components made while one is open (Awake, activation, scene
  // builders) wake when the outermost one closes, in creation order.
  class DeferScope {
   public:
    explicit DeferScope(RuntimeState& world);
    ~DeferScope();
    DeferScope(const DeferScope&) = delete;
    DeferScope& operator=(const DeferScope&) = delete;

   private:
    RuntimeState& mWorld;
  };

  // The world's three jobs, each in its own file pair.
  class ObjectLifecycle;   // waking and sleeping: Awake, OnEnable, OnDisable
  class DestroyQueue;      // destruction, at once or deferred, and freeing the dead
  class FramePasses;       // the clock, Start, FixedUpdate, Update and the systems

  RuntimeState();
  ~RuntimeState();
  RuntimeState(const RuntimeState&) = delete;
  RuntimeState& operator=(const RuntimeState&) = delete;

  FrameClock& clock() { return mClock; }
  RoutineScheduler& routines() { return mRoutines; }
  SceneList& scenes() { return mScenes; }
  ObjectLifecycle& lifecycle() { return *mLifecycle; }
  DestroyQueue& destruction() { return *mDestruction; }
  FramePasses& passes() { return *mPasses; }
  int opDepth() const { return mOpDepth; }

  static bool IsAlive(const Object* object) { return object && object->liveToken()->alive; }
  // Active in the hierarchy and neither it nor an ancestor is being destroyed.
  static bool IsTickable(const GameObject& object);
  static std::string TypeName(const Object& object);
  static std::string TypeName(const std::type_info& type);

  // Objects in creation order (dead ones until the next cleanup).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return mObjects; }
  GameObject* AddObject(std::unique_ptr<GameObject> object);
  void MoveToScene(GameObject& object, Scene* scene);

  bool inStep() const { return mInStep; }
  void SetInStep(bool inStep) { mInStep = inStep; }

  // Quit and teardown.
  void RequestQuit() { mQuitRequested = true; }
  bool quitRequested() const { return mQuitRequested; }
  bool isQuitting() const { return mQuitting; }
  void Quit();
  // Destroys objects (hooks run), routines, systems and scenes.
  void Teardown();

  FrameSystem* FindSystem(std::type_index type) const;
  void AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system);

 private:
  // Awoken components of live objects not being destroyed, in creation order.
  std::vector<Component*> LiveAwokenComponents() const;

  FrameClock mClock;
  // Systems (in creation order) are declared before objects so they outlive them.
  std::vector<std::pair<std::type_index, std::unique_ptr<FrameSystem>>> mSystems;
  std::vector<FrameSystem*> mSystemOrder;  // by order(), then creation
  std::vector<std::unique_ptr<GameObject>> mObjects;
  std::unique_ptr<DestroyQueue> mDestruction;  // holds the dead components until they are freed
  RoutineScheduler mRoutines{mClock};
  SceneList mScenes;
  std::unique_ptr<ObjectLifecycle> mLifecycle;
  std::unique_ptr<FramePasses> mPasses;

  int mOpDepth = 0;
  bool mInStep = false;
  bool mQuitRequested = false;
  bool mQuitting = false;
};

// The current world.
inline RuntimeState& World() { return Runtime::instance().state(); }

}  // namespace eng

// The jobs are always used together with the world.
#include "engine/core/DestroyQueue.h"
#include "engine/core/FramePasses.h"
#include "engine/core/ObjectLifecycle.h"
