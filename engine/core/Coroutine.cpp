/*
 * Connects co_await in a routine to the scheduler's record of it. A wait value becomes a
 * RoutineWait, which is stored in the record together with the suspended handle, the leaf. A
 * nested routine shares its parent's record: awaiting it makes it the leaf and jumps straight into
 * it, and its end makes the parent the leaf again and jumps back.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/RuntimeState.h"

#include <cassert>
#include <utility>

namespace eng::detail {

namespace {

const FrameClock& Clock() { return World().clock(); }

WaitAwaiter Make(RoutineWait::Kind kind, double until = 0.0) {
  WaitAwaiter a;
  a.wait.kind = kind;
  a.wait.until = until;
  return a;
}

}  // namespace

void WaitAwaiter::await_suspend(CoroutineHandle self) noexcept {
  RoutineRecord* r = self.promise().routine;
  assert(r && "an eng::Coroutine waits only when started with StartCoroutine");
  if (r == nullptr) return;
  r->wait = std::move(wait);
  // Records the frame in which the wait began, counted at suspension and not when the awaiter was
  // built.
  r->wait.frame = Clock().frameCount;
  r->leaf = self;
}

// An empty or finished child is not entered; await_resume still runs and rethrows an error the
// child has stored.
bool NestedAwaiter::await_ready() const noexcept { return !child.mHandle || child.mHandle.done(); }

std::coroutine_handle<> NestedAwaiter::await_suspend(CoroutineHandle parent) noexcept {
  CoroutinePromise& p = child.mHandle.promise();
  // Handing the record down lets a wait at any nesting depth suspend the one routine that was
  // started.
  p.routine = parent.promise().routine;
  p.parent = parent;
  if (p.routine != nullptr) p.routine->leaf = child.mHandle;
  return child.mHandle;
}

void NestedAwaiter::await_resume() const {
  if (child.mHandle && child.mHandle.promise().error) std::rethrow_exception(child.mHandle.promise().error);
}

std::coroutine_handle<> FinalAwaiter::await_suspend(CoroutineHandle self) noexcept {
  CoroutinePromise& p = self.promise();
  if (p.parent) {
    if (p.routine != nullptr) p.routine->leaf = p.parent;
    return p.parent;
  }
  // An outermost routine has no parent to continue, so control returns to whoever resumed it.
  return std::noop_coroutine();
}

WaitAwaiter CoroutinePromise::await_transform(WaitForSeconds wait) const {
  // The end is an absolute time fixed when the wait is evaluated: 1.5 s awaited at time 10 ends at
  // 11.5.
  return Make(RoutineWait::Kind::ScaledTime, Clock().time + wait.seconds);
}

WaitAwaiter CoroutinePromise::await_transform(WaitForSecondsRealtime wait) const {
  return Make(RoutineWait::Kind::RealTime, Clock().realtime + wait.seconds);
}

WaitAwaiter CoroutinePromise::await_transform(NextFrame) const { return Make(RoutineWait::Kind::NextFrame); }

WaitAwaiter CoroutinePromise::await_transform(WaitForEndOfFrame) const {
  return Make(RoutineWait::Kind::EndOfFrame);
}

WaitAwaiter CoroutinePromise::await_transform(WaitUntil wait) const {
  WaitAwaiter a = Make(RoutineWait::Kind::Until);
  a.wait.condition = std::move(wait.condition);
  return a;
}

WaitAwaiter CoroutinePromise::await_transform(WaitWhile wait) const {
  WaitAwaiter a = Make(RoutineWait::Kind::While);
  a.wait.condition = std::move(wait.condition);
  return a;
}

WaitAwaiter CoroutinePromise::await_transform(WaitForRoutine wait) const {
  WaitAwaiter a = Make(RoutineWait::Kind::Routine);
  a.wait.routine = wait.id;
  return a;
}

}  // namespace eng::detail
