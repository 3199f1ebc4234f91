#pragma once

#include <atomic>

namespace eng {

// One process-wide state's way back to a freshly started process. Each
// singleton keeps one hook as a static and arms it when it is created (or on
// the first use of its state); ResetProcess() then runs the armed resets.
class ProcessResetHook {
 public:
  using Reset = void (*)();

  explicit constexpr ProcessResetHook(Reset reset) : mReset(reset) {}
  ProcessResetHook(const ProcessResetHook&) = delete;
  ProcessResetHook& operator=(const ProcessResetHook&) = delete;

  // Registers the reset unless it is registered already; cheap enough for
  // every call of an instance() accessor.
  void Arm() {
    if (!mArmed.load(std::memory_order_acquire)) Register();
  }

 private:
  friend void ResetProcess();
  void Register();

  Reset mReset;
  std::atomic<bool> mArmed{false};
};

// Runs every armed reset, the last armed first, and disarms them: the state
// of a new process. A singleton made by a reset is reset in the same call
// when its own reset has not run yet; one that has run stays made and armed
// for the next call. Does nothing when nothing was armed.
void ResetProcess();

}  // namespace eng
