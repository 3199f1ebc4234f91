#pragma once

#include "engine/storage/StorageStatus.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// The one background thread that writes save files: tasks run one at a
// time in the order they were queued. A task queued with the same merge key
// as the last one still waiting replaces that one's work (it carries all the
// older one held) and both callbacks get its result. Flush waits for all of
// it; the game flushes at quit, pause and scene change, and the process
// flushes at exit.
class SaveWriter {
 public:
  using Work = std::function<StorageStatus()>;
  // Called on the writer thread when the task has run.
  using Done = std::function<void(const StorageStatus&)>;

  static SaveWriter& instance();

  // Returns the task's number; numbers rise in queue order.
  uint64_t Enqueue(std::string mergeKey, Work work, Done done = {});
  // Waits until every task queued so far has run. Returns at once on the
  // writer thread itself.
  void Flush();
  // Tasks queued or running.
  size_t pending();

  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  ~SaveWriter();

 private:
  struct Task {
    std::string mergeKey;
    Work work;
    std::vector<Done> done;
  };

  SaveWriter() = default;
  void Run();

  std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mIdle;
  std::deque<Task> mQueue;
  bool mRunning = false;  // a task is off the queue and running
  bool mStop = false;
  uint64_t mQueued = 0;
  std::thread mThread;
};

}  // namespace eng
