#pragma once

// Private to engine/core: the routines and delayed calls of every component.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FrameClock;

namespace detail {

struct RoutineRecord {
  CoroutineId id = 0;
  Component* owner = nullptr;
  std::shared_ptr<LiveToken> ownerToken;
  CoroutineHandle top;           // owned; destroying it destroys nested frames too
  std::coroutine_handle<> leaf;  // innermost routine, resumed when the wait is over
  RoutineWait wait;
  bool running = false;        // resume() is on the stack
  bool stopRequested = false;  // stopped while running: destroyed once it suspends
  bool ended = false;
};

struct InvokeRecord {
  InvokeId id = 0;
  Component* owner = nullptr;
  std::shared_ptr<LiveToken> ownerToken;
  std::function<void()> fn;
  std::string name;
  TimeBase base = TimeBase::Scaled;
  double due = 0.0;  // seconds on the chosen clock
  float rate = 0.0f;
  bool repeating = false;
  bool cancelled = false;
};

}  // namespace detail

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameClock& clock) : mClock(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  const FrameClock& clock() const { return mClock; }

  // Runs the routine to its first wait; 0 when it ended there (or was refused).
  CoroutineId Start(Component& owner, Coroutine routine);
  void Stop(const Component& owner, CoroutineId id);
  void StopRoutinesOf(const Component& owner);
  // Every routine and delayed call of owner (stop, destroy, deactivation).
  void StopOwner(const Component& owner);
  bool IsRunning(CoroutineId id) const;

  InvokeId Invoke(Component& owner, std::function<void()> fn, float delay, float rate, bool repeating,
                  TimeBase base, std::string name);
  void CancelInvokes(const Component& owner);
  void CancelInvoke(const Component& owner, std::string_view name);
  void CancelInvoke(const Component& owner, InvokeId id);
  bool IsInvoking(const Component& owner) const;
  bool IsInvoking(const Component& owner, std::string_view name) const;

  // The routines slot: routines whose wait is over, in start order, then due delayed calls.
  void RunFrameSlot();
  // Routines waiting for the end of the frame.
  void RunEndOfFrameSlot();

  // Drops ended records; only when no slot is being run.
  void Compact();
  // Destroys every routine frame and delayed call.
  void Clear();

 private:
  bool IsReady(detail::RoutineRecord& r, bool endOfFrame);
  void Resume(detail::RoutineRecord& r);
  void End(detail::RoutineRecord& r);
  void RunInvokes();
  double Now(TimeBase base) const;

  const FrameClock& mClock;
  std::vector<std::unique_ptr<detail::RoutineRecord>> mRoutines;  // start order, ids ascending
  std::vector<std::unique_ptr<detail::InvokeRecord>> mInvokes;
  CoroutineId mNextRoutineId = 1;
  InvokeId mNextInvokeId = 1;
  int mSlotDepth = 0;
};

}  // namespace eng
