/*
 * Holds callbacks posted by the platform services and runs them, in posting order, when the frame
 * loop calls OnInput.
 */
#include "game/platform/PlatformAnswerQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <exception>
#include <string>

void PlatformAnswerQueue::Post(std::function<void()> answer) {
  if (!answer) return;
  eng::Runtime::instance().GetSystem<PlatformAnswerQueue>().mQueue.push_back(std::move(answer));
}

int PlatformAnswerQueue::PendingCount() {
  const PlatformAnswerQueue* queue = eng::Runtime::instance().FindSystem<PlatformAnswerQueue>();
  return queue ? static_cast<int>(queue->mQueue.size()) : 0;
}

void PlatformAnswerQueue::OnInput() {
  std::vector<std::function<void()>> due;
  // The swap empties mQueue before the first answer runs, so an answer that posts another appends
  // to mQueue and not to the vector being walked, whose iterators a push_back could invalidate.
  due.swap(mQueue);
  for (auto& answer : due) {
    // Like a hook of the frame loop: a throwing answer is logged and the others still arrive.
    try {
      answer();
    } catch (const std::exception& e) {
      eng::Log::Error(std::string("Platform answer failed: ") + e.what());
    } catch (...) {
      eng::Log::Error("Platform answer failed with an unknown exception");
    }
  }
}
