/*
 * Runs queued save tasks one at a time on a single background thread, which the first Enqueue
 * starts. Enqueue, Flush, pending and Run share the queue and mRunning under mMutex; mWake tells
 * the thread there is work, mIdle tells Flush that none is left. Work and callbacks run with the
 * mutex released, so they can enqueue more without a deadlock.
 */
#include "engine/storage/SaveWriter.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <cstdlib>
#include <exception>

namespace eng {

namespace {

void FlushAtExit() { SaveWriter::instance().Flush(); }

// A test's new process starts with nothing left to write from the last one.
ProcessResetHook gProcessReset(&FlushAtExit);

}  // namespace

SaveWriter& SaveWriter::instance() {
  // Never destroyed: at exit the queue is flushed instead, while the log
  // and the rest still exist.
  static SaveWriter* writer = [] {
    auto* made = new SaveWriter();
    std::atexit(&FlushAtExit);
    return made;
  }();
  gProcessReset.Arm();
  return *writer;
}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard lock(mMutex);
    mStop = true;
  }
  mWake.notify_all();
  if (mThread.joinable()) mThread.join();
}

uint64_t SaveWriter::Enqueue(std::string mergeKey, Work work, Done done) {
  std::unique_lock lock(mMutex);
  if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
  const uint64_t number = ++mQueued;
  // Only the last waiting task can merge, which keeps the order between keys: with A and B queued,
  // a new A goes to the end. An empty key never merges.
  if (!mQueue.empty() && !mergeKey.empty() && mQueue.back().mergeKey == mergeKey) {
    mQueue.back().work = std::move(work);
    if (done) mQueue.back().done.push_back(std::move(done));
    return number;
  }
  Task task{std::move(mergeKey), std::move(work), {}};
  if (done) task.done.push_back(std::move(done));
  mQueue.push_back(std::move(task));
  lock.unlock();
  mWake.notify_one();
  return number;
}

void SaveWriter::Flush() {
  std::unique_lock lock(mMutex);
  // The writer thread would wait for itself here: mRunning stays true until its task has returned.
  if (std::this_thread::get_id() == mThread.get_id()) return;
  mIdle.wait(lock, [this] { return mQueue.empty() && !mRunning; });
}

size_t SaveWriter::pending() {
  std::lock_guard lock(mMutex);
  return mQueue.size() + (mRunning ? 1 : 0);
}

void SaveWriter::Run() {
  std::unique_lock lock(mMutex);
  while (true) {
    mWake.wait(lock, [this] { return mStop || !mQueue.empty(); });
    // A stop still drains the queue, since the loop ends only once it is empty.
    if (mQueue.empty()) return;
    Task task = std::move(mQueue.front());
    mQueue.pop_front();
    mRunning = true;
    lock.unlock();
    StorageStatus status;
    try {
      status = task.work();
    } catch (const std::exception& e) {
      status = StorageStatus::Fail(StorageError::WriteFailed, std::string("save writer: ") + e.what());
    } catch (...) {
      status = StorageStatus::Fail(StorageError::WriteFailed, "save writer: unknown exception");
    }
    for (const Done& done : task.done) {
      try {
        done(status);
      } catch (...) {
        Log::Error("SaveWriter: a completion callback threw");
      }
    }
    // Drops whatever the work and callbacks captured before Flush can see the writer as idle.
    task = Task{};
    lock.lock();
    mRunning = false;
    if (mQueue.empty()) mIdle.notify_all();
  }
}

}  // namespace eng
