#include "engine/core/ProcessReset.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace eng {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<ProcessResetHook*> armed;  // in the order they were armed
};

// Never destroyed: a static destructor may still make a singleton.
Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

}  // namespace

void ProcessResetHook::Register() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  if (mArmed.load(std::memory_order_relaxed)) return;
  registry.armed.push_back(this);
  mArmed.store(true, std::memory_order_release);
}

void ResetProcess() {
  Registry& registry = TheRegistry();
  std::vector<ProcessResetHook*> done;
  std::unique_lock lock(registry.mutex);
  for (;;) {
    // The last armed whose reset has not run in this call; the resets run
    // unlocked, since they may make (and so arm) other singletons.
    auto it = std::find_if(registry.armed.rbegin(), registry.armed.rend(), [&done](ProcessResetHook* hook) {
      return std::find(done.begin(), done.end(), hook) == done.end();
    });
    if (it == registry.armed.rend()) break;
    ProcessResetHook* hook = *it;
    registry.armed.erase(std::next(it).base());
    hook->mArmed.store(false, std::memory_order_release);
    done.push_back(hook);
    lock.unlock();
    hook->mReset();
    lock.lock();
  }
}

}  // namespace eng
