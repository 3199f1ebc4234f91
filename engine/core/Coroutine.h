#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace eng {

using CoroutineId = uint64_t;  // same as in Component.h

// What a routine can wait for:
//
//   eng::Coroutine Door::Open() {
//     co_await eng::WaitForSeconds{1.5f};          // scaled time: never ends at timeScale 0
//     co_await eng::NextFrame{};                    // the next frame's routine slot
//     co_await eng::WaitForSecondsRealtime{2};      // real time since start
//     co_await eng::WaitForEndOfFrame{};            // after rendering, this frame
//     co_await eng::WaitUntil{[&] { return done; }};
//     co_await eng::WaitWhile{[&] { return busy; }};
//     co_await Slide();                             // nested: runs at once, resumes here when it ends
//     co_await eng::WaitForRoutine{id};             // another started routine has ended
//   }
//
// Conditions are checked once a frame in the routine slot.
struct WaitForSeconds {
  float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};
struct WaitForRoutine {
  CoroutineId id = 0;
};

class Coroutine;
class RoutineScheduler;

namespace detail {

struct RoutineRecord;  // the scheduler's bookkeeping of one started routine

struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledTime, RealTime, EndOfFrame, Until, While, Routine };
  Kind kind = Kind::None;
  double until = 0.0;  // seconds on the scaled or real clock
  int frame = 0;       // frame in which the wait began
  std::function<bool()> condition;
  CoroutineId routine = 0;
};

struct CoroutinePromise;
using CoroutineHandle = std::coroutine_handle<CoroutinePromise>;

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(CoroutineHandle self) noexcept;
  void await_resume() const noexcept {}
};

struct NestedAwaiter {
  Coroutine& child;
  bool await_ready() const noexcept;
  std::coroutine_handle<> await_suspend(CoroutineHandle parent) noexcept;
  // Rethrows what escaped the nested routine.
  void await_resume() const;
};

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(CoroutineHandle self) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace detail

// The return type of a routine. Nothing runs until it is handed to
// Component::StartCoroutine or awaited by a running routine; the frame is
// owned by this object (or by the scheduler once started).
class [[nodiscard]] Coroutine {
 public:
  using promise_type = detail::CoroutinePromise;

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : mHandle(other.mHandle) { other.mHandle = nullptr; }
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      if (mHandle) mHandle.destroy();
      mHandle = other.mHandle;
      other.mHandle = nullptr;
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (mHandle) mHandle.destroy();
  }

 private:
  friend struct detail::CoroutinePromise;
  friend struct detail::NestedAwaiter;
  friend class RoutineScheduler;
  explicit Coroutine(detail::CoroutineHandle handle) : mHandle(handle) {}

  detail::CoroutineHandle mHandle;
};

namespace detail {

struct CoroutinePromise {
  RoutineRecord* routine = nullptr;  // set when started or awaited by a started routine
  std::coroutine_handle<> parent;    // the awaiting routine of a nested one
  std::exception_ptr error;

  Coroutine get_return_object() noexcept { return Coroutine(CoroutineHandle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  WaitAwaiter await_transform(WaitForSeconds wait) const;
  WaitAwaiter await_transform(WaitForSecondsRealtime wait) const;
  WaitAwaiter await_transform(NextFrame wait) const;
  WaitAwaiter await_transform(WaitForEndOfFrame wait) const;
  WaitAwaiter await_transform(WaitUntil wait) const;
  WaitAwaiter await_transform(WaitWhile wait) const;
  WaitAwaiter await_transform(WaitForRoutine wait) const;
  NestedAwaiter await_transform(Coroutine&& child) const noexcept { return {child}; }
  NestedAwaiter await_transform(Coroutine& child) const noexcept { return {child}; }
};

}  // namespace detail

}  // namespace eng
