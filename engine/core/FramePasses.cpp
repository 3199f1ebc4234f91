/*
 * Drives the parts of a frame: advancing the clocks, delivering pending Start calls, running fixed
 * steps and calling one hook across the live components. BeginFrame() must come first, since the
 * fixed steps consume the deltaTime it sets. Components are reached through snapshots and checked
 * again just before each call, because an earlier hook may have disabled or destroyed them.
 * Systems are called one by one, with exceptions logged.
 */
#include "engine/core/RuntimeState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace eng {

using FramePasses = RuntimeState::FramePasses;

void FramePasses::BeginFrame(double realDeltaSeconds) {
  // Written as a negated comparison so that NaN also becomes 0, along with negative deltas.
  if (!(realDeltaSeconds > 0.0)) realDeltaSeconds = 0.0;
  FrameClock& c = mWorld.mClock;
  ++c.frameCount;
  c.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
  // Only the scaled clock is capped: after a long stall it advances by at most MAXIMUM_DELTA_TIME
  // times timeScale, while the unscaled clocks take the full delta.
  c.deltaTime = static_cast<float>(std::min(realDeltaSeconds, static_cast<double>(Time::MAXIMUM_DELTA_TIME))) *
                c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += realDeltaSeconds;
  c.realtime += realDeltaSeconds;
}

void FramePasses::RunPendingStarts() {
  for (int round = 0; round < MAX_FOLLOW_UP_ROUNDS; ++round) {
    // A Start hook may create components that need Start too; they arrive in the next batch.
    std::vector<Handle<Component>> batch = mWorld.mLifecycle->TakePendingStarts();
    if (batch.empty()) break;
    for (const Handle<Component>& h : batch) {
      Component* c = h.get();
      // A component disabled meanwhile is queued again by its next OnEnable.
      if (c == nullptr || c->mStarted || !c->mEnabled || !c->mEnableDelivered || c->mDestroyRequested ||
          !IsTickable(*c->mGameObject)) {
        continue;
      }
      // Set before the hook, so a component queued twice is still started once.
      c->mStarted = true;
      ObjectLifecycle::CallHook(*c, Hook::Start);
    }
  }
}

void FramePasses::RunFixedSteps() {
  FrameClock& c = mWorld.mClock;
  const double step = Time::FIXED_DELTA_TIME;
  // Time short of a full step carries over: with 0.02 s steps, 0.05 s runs two and keeps 0.01. At
  // timeScale 0 nothing is added.
  c.fixedAccumulator += c.deltaTime;
  int steps = 0;
  while (c.fixedAccumulator + TIME_EPSILON >= step) {
    if (steps == MAX_FIXED_STEPS) {
      // Past the step limit the whole steps still owed are dropped and only the fraction is kept,
      // so a slow frame does not burden the next ones.
      c.fixedAccumulator = std::fmod(c.fixedAccumulator, step);
      break;
    }
    c.fixedAccumulator -= step;
    c.fixedTime += step;
    ++steps;
    c.inFixedStep = true;
    RunPass(Hook::FixedUpdate);
    RunSystems(&FrameSystem::OnFixedStep);
    c.inFixedStep = false;
  }
  // The tolerance can run a step slightly early and leave a tiny negative remainder.
  if (c.fixedAccumulator < 0.0) c.fixedAccumulator = 0.0;
}

void FramePasses::RunPass(Hook hook) {
  // The snapshot keeps objects made or destroyed by the pass from disturbing it.
  std::vector<Component*> snapshot;
  // Borrows the member's storage to avoid allocating on each pass; a nested pass finds the member
  // empty and uses its own.
  snapshot.swap(mPassBuffer);
  snapshot.clear();
  for (const auto& p : mWorld.mObjects) {
    GameObject* g = p.get();
    if (!IsAlive(g) || !IsTickable(*g)) continue;
    for (const auto& owned : g->mComponents) {
      Component* c = owned.get();
      if (c != g->mTransform && c->mStarted && c->mEnabled && !c->mDestroyRequested) snapshot.push_back(c);
    }
  }
  for (Component* c : snapshot) {
    if (IsAlive(c) && c->mEnabled && !c->mDestroyRequested && IsTickable(*c->mGameObject)) {
      ObjectLifecycle::CallHook(*c, hook);
    }
  }
  snapshot.clear();
  // Hands the storage back unless a nested pass has left a buffer at least as large.
  if (snapshot.capacity() > mPassBuffer.capacity()) mPassBuffer.swap(snapshot);
}

void FramePasses::RunSystems(void (FrameSystem::*slot)()) {
  SendToSystems([slot](FrameSystem& s) { (s.*slot)(); });
}

void FramePasses::SendPause(bool paused) {
  OpScope op(mWorld);
  for (Component* c : mWorld.LiveAwokenComponents()) {
    if (IsAlive(c) && !c->mDestroyStarted) {
      ObjectLifecycle::Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
  }
  SendToSystems([paused](FrameSystem& s) { s.OnApplicationPause(paused); });
}

void FramePasses::SendQuit() {
  SendToSystems([](FrameSystem& s) { s.OnApplicationQuit(); });
}

void FramePasses::SendToSystems(const std::function<void(FrameSystem&)>& call) {
  // A copy, so a system that changes the order during its call does not upset the loop.
  std::vector<FrameSystem*> systems = mWorld.mSystemOrder;
  for (FrameSystem* s : systems) {
    // Caught per system, so one that throws does not keep the rest from being called.
    try {
      call(*s);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Exception in system {}: {}", TypeName(typeid(*s)), e.what()));
    } catch (...) {
      Log::Error(fmt::format("Exception in system {}: unknown exception", TypeName(typeid(*s))));
    }
  }
}

}  // namespace eng
