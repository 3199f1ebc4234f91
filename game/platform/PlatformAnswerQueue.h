#pragma once

#include "engine/core/FrameSystem.h"

#include <functional>
#include <vector>

// Answers of the desktop platform services (sign-in, compose sheet, social
// SDK) reach their callers as a device's do: on the main thread in a later
// frame, never inside the call that asked. They are delivered in the input
// slot of the next frame; an answer posted while answers are being delivered
// waits for the frame after. Runtime::Reset drops the undelivered ones, as
// the end of a process would.
class PlatformAnswerQueue final : public eng::FrameSystem {
 public:
  // Queues the answer on the runtime's queue (made on first use).
  static void Post(std::function<void()> answer);
  // Answers waiting on the runtime's queue.
  static int PendingCount();

  void OnInput() override;

 private:
  std::vector<std::function<void()>> mQueue;
};
