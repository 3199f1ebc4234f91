/*
 * Keeps a handler list for each event name and calls it at once or at the end of the frame. The
 * Broadcast overloads hand their arguments to Deliver, which compares the types with those of the
 * handlers before it calls one. The LaterBroadcast overloads go through StartLaterBroadcast, which
 * keeps copies of the arguments, notes the name as pending and queues a closure that later calls
 * Broadcast. The table and the pending names sit in a State that those closures share, so one that
 * runs after the bus is gone finds a null bus pointer and ends.
 */
#include "game/framework/QFNotification.h"

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <functional>
#include <map>

struct QFNotification::Entry {
  const HandlerType* type = nullptr;
  // Copy-on-write: a broadcast holds the list it started with while handlers
  // are added or removed.
  std::shared_ptr<std::vector<QFNotificationCallback>> handlers;

  // A use count above 1 means that a running Deliver still walks this list, so the change goes
  // into a fresh copy and that broadcast keeps the old one.
  std::vector<QFNotificationCallback>& Writable() {
    if (!handlers) {
      handlers = std::make_shared<std::vector<QFNotificationCallback>>();
    } else if (handlers.use_count() > 1) {
      handlers = std::make_shared<std::vector<QFNotificationCallback>>(*handlers);
    }
    return *handlers;
  }
  bool Empty() const { return !handlers || handlers->empty(); }
};

struct QFNotification::State {
  QFNotification* bus = nullptr;  // null once the bus is gone
  std::map<std::string, Entry, std::less<>> eventTable;
  std::vector<std::string> permanentMessages;
  // Names whose delivery is queued or running. StartLaterBroadcast checks IsPending before it adds
  // one, so a name stands here at most once and RemovePending may stop at the first match.
  std::vector<std::string> mRemainLaterBroadcastEventList;

  bool IsPending(std::string_view name) const {
    return std::find(mRemainLaterBroadcastEventList.begin(), mRemainLaterBroadcastEventList.end(), name) !=
           mRemainLaterBroadcastEventList.end();
  }
  void RemovePending(std::string_view name) {
    auto it = std::find(mRemainLaterBroadcastEventList.begin(), mRemainLaterBroadcastEventList.end(), name);
    if (it != mRemainLaterBroadcastEventList.end()) mRemainLaterBroadcastEventList.erase(it);
  }
};

namespace {

// Takes a name off the pending list when its delivery ends, also when a
// handler throws or the routine is dropped with its host.
template <class State>
class PendingNameGuard {
 public:
  // The state type is a parameter because QFNotification::State is private and cannot be named
  // here. Holding it by shared_ptr keeps the list alive for the destructor when the bus has gone
  // first.
  PendingNameGuard(std::shared_ptr<State> state, std::string name)
      : mState(std::move(state)), mName(std::move(name)) {}
  ~PendingNameGuard() { mState->RemovePending(mName); }
  // A copy would take the name off a second time, perhaps after a new request had put it back.
  PendingNameGuard(const PendingNameGuard&) = delete;
  PendingNameGuard& operator=(const PendingNameGuard&) = delete;

 private:
  std::shared_ptr<State> mState;
  std::string mName;
};

// End-of-frame deliveries asked for while the bus has no live host.
class LateDeliverySystem final : public eng::FrameSystem {
 public:
  void Add(std::function<void()> delivery) { mQueue.push_back(std::move(delivery)); }
  void OnEndOfFrame() override {
    // Deliveries asked for during this pass belong to the next frame.
    std::vector<std::function<void()>> due;
    due.swap(mQueue);
    for (auto& delivery : due) {
      try {
        delivery();
      } catch (const std::exception& e) {
        eng::Log::Error(e.what());
      }
    }
  }

 private:
  std::vector<std::function<void()>> mQueue;
};

// The pointer is taken by value so that the coroutine frame holds its own reference across the
// wait; a reference parameter could dangle by the end of the frame.
eng::Coroutine DeliverAtEndOfFrame(std::shared_ptr<std::function<void()>> delivery) {
  co_await eng::WaitForEndOfFrame{};
  (*delivery)();
}

std::string DisplayName(std::type_index type) {
  if (type == typeid(int)) return "int";
  if (type == typeid(float)) return "float";
  if (type == typeid(double)) return "double";
  if (type == typeid(bool)) return "bool";
  if (type == typeid(std::string)) return "string";
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

}  // namespace

std::string QFNotification::HandlerType::ToString() const {
  std::string text = "QFNotificationCallback<";
  for (size_t i = 0; i < mArgs.size(); ++i) {
    if (i > 0) text += ", ";
    text += DisplayName(mArgs[i]);
  }
  return text + ">";
}

QFNotification::Arg QFNotification::Arg::Kept() const {
  if (mOwner) return *this;
  if (!mCopy) {
    throw BroadcastException("Argument of type " + DisplayName(mType) + " cannot be kept for a later broadcast.");
  }
  Arg kept(mType, nullptr);
  kept.mOwner = mCopy(mValue);
  // Points into the new copy, as the borrowed value may be gone when the delivery runs.
  kept.mValue = kept.mOwner.get();
  kept.mCopy = mCopy;
  return kept;
}

bool QFNotification::QFNotificationCallback::operator==(const QFNotificationCallback& other) const {
  return mTarget == other.mTarget || (mTarget && other.mTarget && mTarget->Same(*other.mTarget));
}

// Checks no types: the target casts each value pointer straight to its parameter type, so the
// caller must have compared them first, as Deliver does.
void QFNotification::QFNotificationCallback::Invoke(const Arg* args) const { mTarget->Invoke(args); }

QFNotification::QFNotification(eng::Component* host) : mState(std::make_shared<State>()), mb(host) {
  mState->bus = this;
}

QFNotification::~QFNotification() { mState->bus = nullptr; }

void QFNotification::SetHost(eng::Component* host) { mb = host; }

void QFNotification::AddListener(std::string_view name, const QFNotificationCallback& handler) {
  auto it = mState->eventTable.find(name);
  if (it == mState->eventTable.end()) {
    it = mState->eventTable.emplace(std::string(name), Entry{}).first;
  }
  Entry& entry = it->second;
  // A new entry has a null type, and the Empty test keeps it from being read. A mismatch can thus
  // come up just for a name that already has handlers, and the throw leaves the table as it was.
  if (!entry.Empty() && !(*entry.type == handler.type())) {
    throw ListenerException("Attempting to add listener with inconsistent signature for event type " +
                            std::string(name) + ". Current listeners have type " + entry.type->ToString() +
                            " and listener being added has type " + handler.type().ToString());
  }
  // HandlerType::Of returns a static object, so the pointer outlives the handler it came from.
  entry.type = &handler.type();
  entry.Writable().push_back(handler);
}

void QFNotification::RemoveListener(std::string_view name, const QFNotificationCallback& handler) {
  auto it = mState->eventTable.find(name);
  if (it == mState->eventTable.end()) return;
  Entry& entry = it->second;
  if (entry.Empty()) {
    throw ListenerException("Attempting to remove listener with for event type \"" + std::string(name) +
                            "\" but current listener is null.");
  }
  if (!(*entry.type == handler.type())) {
    throw ListenerException("Attempting to remove listener with inconsistent signature for event type " +
                            std::string(name) + ". Current listeners have type " + entry.type->ToString() +
                            " and listener being removed has type " + handler.type().ToString());
  }
  const auto& current = *entry.handlers;
  auto last = std::find(current.rbegin(), current.rend(), handler);
  if (last != current.rend()) {
    // Worked out before Writable, which may switch the entry to another list. With handlers a, b,
    // a and a to remove, last.base() is the end, so the index is 3 - 1 = 2 and the first a stays.
    auto index = std::distance(current.begin(), last.base()) - 1;
    auto& list = entry.Writable();
    list.erase(list.begin() + index);
  }
  // Dropping the empty entry also drops its type, so the name may next be used with other argument
  // types.
  if (entry.Empty()) mState->eventTable.erase(it);
}

void QFNotification::Deliver(std::string_view name, const Arg* args, int count) {
  auto it = mState->eventTable.find(name);
  if (it == mState->eventTable.end()) return;
  Entry& entry = it->second;
  // Count first, then types in order: an int handler broadcast with 2.0 has the right count, but
  // double is not int, so it throws before a handler has run. With no arguments the loop is
  // skipped and the null args is not read.
  bool same = !entry.Empty() && entry.type->arity() == count;
  for (int i = 0; same && i < count; ++i) {
    same = entry.type->args()[i] == args[i].type();
  }
  if (!same) {
    throw BroadcastException("Broadcasting message \"" + std::string(name) +
                             "\" but listeners have a different signature than the broadcaster.");
  }
  // The list as it was when the broadcast began.
  std::shared_ptr<const std::vector<QFNotificationCallback>> snapshot = entry.handlers;
  for (const auto& handler : *snapshot) handler.Invoke(args);
}

void QFNotification::Broadcast(std::string_view name) { Deliver(name, nullptr, 0); }

void QFNotification::Broadcast(std::string_view name, const Arg& a1) { Deliver(name, &a1, 1); }

void QFNotification::Broadcast(std::string_view name, const Arg& a1, const Arg& a2) {
  const Arg args[] = {a1, a2};
  Deliver(name, args, 2);
}

void QFNotification::Broadcast(std::string_view name, const Arg& a1, const Arg& a2, const Arg& a3) {
  const Arg args[] = {a1, a2, a3};
  Deliver(name, args, 3);
}

void QFNotification::LaterBroadcast(std::string_view name) { StartLaterBroadcast(name, {}); }

void QFNotification::LaterBroadcast(std::string_view name, const Arg& a1) { StartLaterBroadcast(name, {a1}); }

void QFNotification::LaterBroadcast(std::string_view name, const Arg& a1, const Arg& a2) {
  StartLaterBroadcast(name, {a1, a2});
}

void QFNotification::LaterBroadcast(std::string_view name, const Arg& a1, const Arg& a2, const Arg& a3) {
  StartLaterBroadcast(name, {a1, a2, a3});
}

void QFNotification::StartLaterBroadcast(std::string_view name, std::vector<Arg> args) {
  if (mState->IsPending(name)) return;
  // Done before the name is added, so an argument that cannot be copied throws without leaving the
  // name pending.
  for (auto& arg : args) arg = arg.Kept();
  mState->mRemainLaterBroadcastEventList.emplace_back(name);

  // Shared because std::function needs a copyable closure and the guard is not copyable.
  auto guard = std::make_shared<PendingNameGuard<State>>(mState, std::string(name));
  // Goes through the bus's own Broadcast, so a subclass sees the delivery.
  auto delivery = std::make_shared<std::function<void()>>(
      [state = mState, key = std::string(name), args = std::move(args), guard]() mutable {
        // Moved into a local so that the name is freed when this call ends, not when the closure
        // is destroyed. Until then the name counts as pending, so a handler that asks for the same
        // later broadcast is ignored.
        auto keepGuard = std::move(guard);
        QFNotification* bus = state->bus;
        if (!bus) return;
        switch (args.size()) {
          case 0: bus->Broadcast(key); break;
          case 1: bus->Broadcast(key, args[0]); break;
          case 2: bus->Broadcast(key, args[0], args[1]); break;
          default: bus->Broadcast(key, args[0], args[1], args[2]); break;
        }
      });
  if (eng::Component* host = mb.get(); host && host->gameObject().activeInHierarchy()) {
    host->StartCoroutine(DeliverAtEndOfFrame(std::move(delivery)));
  } else {
    eng::Runtime::instance().GetSystem<LateDeliverySystem>().Add([delivery] { (*delivery)(); });
  }
}

void QFNotification::Cleanup() {
  // Names are gathered first because erasing inside the range-for would invalidate its iterator. A
  // broadcast already running holds its own list and still reaches its handlers.
  std::vector<std::string> drop;
  for (const auto& [name, entry] : mState->eventTable) {
    const auto& keep = mState->permanentMessages;
    if (std::find(keep.begin(), keep.end(), name) == keep.end()) drop.push_back(name);
  }
  for (const auto& name : drop) mState->eventTable.erase(name);
}

void QFNotification::MarkAsPermanent(std::string_view name) { mState->permanentMessages.emplace_back(name); }

void QFNotification::PrintEventTable() const {
  eng::Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
  for (const auto& [name, entry] : mState->eventTable) {
    eng::Log::Info("\t\t\t" + name + "\t\t" + (entry.type ? entry.type->ToString() : std::string("null")));
  }
  eng::Log::Info("\n");
}

bool QFNotification::HasEvent(std::string_view name) const { return mState->eventTable.contains(name); }

int QFNotification::GetListenerCount(std::string_view name) const {
  auto it = mState->eventTable.find(name);
  return it == mState->eventTable.end() || !it->second.handlers ? 0
                                                                 : static_cast<int>(it->second.handlers->size());
}

// Still true while the handlers of that delivery run.
bool QFNotification::IsLaterBroadcastPending(std::string_view name) const { return mState->IsPending(name); }
