/*
 * Runs the coroutines and delayed calls of components. Start runs a routine at once up to its
 * first wait; after that the frame slot or the end-of-frame slot resumes it when IsReady says its
 * wait is over. Stopping and cancelling mark a record but leave it in its list until Compact or
 * Clear, because a slot walks raw pointers while the code it runs may start or stop others.
 * mSlotDepth holds Compact off during that time. Exceptions that escape a routine, a wait
 * condition or a delayed call are logged and do not reach the frame loop.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace eng {

namespace {

std::string Describe(const Component& owner) {
  return fmt::format("{} on '{}'", RuntimeState::TypeName(owner), owner.name());
}

// Records share the token with their owner, so it can still be asked after the component is gone.
bool OwnerAlive(const std::shared_ptr<detail::LiveToken>& token) { return token && token->alive; }

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

double RoutineScheduler::Now(TimeBase base) const {
  return base == TimeBase::Scaled ? mClock.time : mClock.realtime;
}

// ------------------------------------------------------------------ routines

CoroutineId RoutineScheduler::Start(Component& owner, Coroutine routine) {
  if (!routine.mHandle) return 0;
  const GameObject& object = owner.gameObject();
  if (!OwnerAlive(owner.liveToken()) || !RuntimeState::IsAlive(&object) || !object.activeInHierarchy()) {
    Log::Error(fmt::format("StartCoroutine: {} cannot start a routine while its object is inactive or destroyed",
                           Describe(owner)));
    return 0;
  }
  auto record = std::make_unique<detail::RoutineRecord>();
  record->id = mNextRoutineId++;
  record->owner = &owner;
  record->ownerToken = owner.liveToken();
  record->top = routine.mHandle;
  record->leaf = routine.mHandle;
  // The record owns the frame from here on, so the argument has to let go of it.
  routine.mHandle = nullptr;
  // Set before the first resume, so that code inside the routine can reach its record.
  record->top.promise().routine = record.get();
  detail::RoutineRecord& r = *record;
  mRoutines.push_back(std::move(record));
  ++mSlotDepth;  // keeps r in place while it runs
  Resume(r);
  --mSlotDepth;
  return r.ended ? 0 : r.id;
}

// Resumes the innermost frame but tests the outermost: a nested routine that finishes does not end
// the record. An exception kept in the promise is read before End destroys the frame that holds
// it.
void RoutineScheduler::Resume(detail::RoutineRecord& r) {
  r.running = true;
  r.leaf.resume();
  r.running = false;
  if (r.top.done()) {
    if (std::exception_ptr error = r.top.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in a routine of {}: {}", Describe(*r.owner), e.what()));
      } catch (...) {
        Log::Error(fmt::format("Exception in a routine of {}: unknown exception", Describe(*r.owner)));
      }
    }
    End(r);
  } else if (r.stopRequested) {
    // A stop asked for while the routine ran is carried out now that it is suspended.
    End(r);
  }
}

// Only a suspended coroutine may be destroyed, so a running one is just marked and Resume calls
// End again later. The flag is set and the handles are cleared before destroy(), because
// destructors of the frame's locals may stop this same routine; that second End finds no handle
// and does nothing.
void RoutineScheduler::End(detail::RoutineRecord& r) {
  if (r.running) {
    r.stopRequested = true;
    return;
  }
  r.ended = true;
  if (r.top) {
    detail::CoroutineHandle top = r.top;
    r.top = nullptr;
    r.leaf = nullptr;
    top.destroy();
  }
}

void RoutineScheduler::Stop(const Component& owner, CoroutineId id) {
  // Ids are handed out in ascending order and appended at once, and Compact keeps the order, so a
  // binary search works.
  auto it = std::lower_bound(mRoutines.begin(), mRoutines.end(), id,
                             [](const auto& r, CoroutineId value) { return r->id < value; });
  if (it == mRoutines.end() || (*it)->id != id || (*it)->owner != &owner) return;
  End(**it);
}

void RoutineScheduler::StopRoutinesOf(const Component& owner) {
  // By index: destroying a frame may start routines.
  for (size_t i = 0; i < mRoutines.size(); ++i) {
    detail::RoutineRecord& r = *mRoutines[i];
    if (r.owner == &owner && !r.ended) End(r);
  }
}

void RoutineScheduler::StopOwner(const Component& owner) {
  StopRoutinesOf(owner);
  CancelInvokes(owner);
}

bool RoutineScheduler::IsRunning(CoroutineId id) const {
  auto it = std::lower_bound(mRoutines.begin(), mRoutines.end(), id,
                             [](const auto& r, CoroutineId value) { return r->id < value; });
  // An unknown id, such as 0 or one already compacted away, counts as not running.
  return it != mRoutines.end() && (*it)->id == id && !(*it)->ended && !(*it)->stopRequested;
}

bool RoutineScheduler::IsReady(detail::RoutineRecord& r, bool endOfFrame) {
  using Kind = detail::RoutineWait::Kind;
  const detail::RoutineWait& w = r.wait;
  // The two slots never share a routine: this one takes only end-of-frame waits, and the switch
  // below refuses them.
  if (endOfFrame) return w.kind == Kind::EndOfFrame;
  switch (w.kind) {
    case Kind::None: return true;
    case Kind::NextFrame: return mClock.frameCount > w.frame;
    // Summed frame times fall slightly short: ten steps of 0.1 add up to 0.9999999999999999, which
    // without the epsilon would miss a wait until 1.0 by a frame.
    case Kind::ScaledTime: return mClock.time + RuntimeState::TIME_EPSILON >= w.until;
    case Kind::RealTime: return mClock.realtime + RuntimeState::TIME_EPSILON >= w.until;
    case Kind::EndOfFrame: return false;
    // Finished, stopped and forgotten routines all release the one waiting for them.
    case Kind::Routine: return !IsRunning(w.routine);
    case Kind::Until:
    case Kind::While: {
      bool value = false;
      try {
        value = w.condition ? w.condition() : true;
      } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in a routine's wait condition of {}: {}", Describe(*r.owner), e.what()));
        // A condition that throws ends its routine; false then keeps the caller from resuming a
        // destroyed frame.
        End(r);
        return false;
      } catch (...) {
        Log::Error(fmt::format("Exception in a routine's wait condition of {}: unknown exception", Describe(*r.owner)));
        End(r);
        return false;
      }
      return w.kind == Kind::Until ? value : !value;
    }
  }
  return false;
}

void RoutineScheduler::RunFrameSlot() {
  ++mSlotDepth;
  // Routines started during the pass are not in the snapshot. They have already run to their first
  // wait inside Start and get their next look in a later slot.
  std::vector<detail::RoutineRecord*> snapshot;
  snapshot.reserve(mRoutines.size());
  for (const auto& r : mRoutines) {
    if (!r->ended) snapshot.push_back(r.get());
  }
  for (detail::RoutineRecord* r : snapshot) {
    if (r->ended || r->running) continue;
    if (!OwnerAlive(r->ownerToken)) {
      End(*r);
      continue;
    }
    // The condition called by IsReady may stop its own routine and still return true, so ended is
    // tested again.
    if (IsReady(*r, false) && !r->ended) Resume(*r);
  }
  RunInvokes();
  --mSlotDepth;
}

void RoutineScheduler::RunEndOfFrameSlot() {
  ++mSlotDepth;
  std::vector<detail::RoutineRecord*> snapshot;
  for (const auto& r : mRoutines) {
    // Each routine is visited once, so one that waits for the end of the frame in a loop runs once
    // per frame.
    if (!r->ended && r->wait.kind == detail::RoutineWait::Kind::EndOfFrame) snapshot.push_back(r.get());
  }
  for (detail::RoutineRecord* r : snapshot) {
    if (r->ended || r->running) continue;
    if (!OwnerAlive(r->ownerToken)) {
      End(*r);
      continue;
    }
    if (IsReady(*r, true)) Resume(*r);
  }
  --mSlotDepth;
}

void RoutineScheduler::Compact() {
  if (mSlotDepth > 0) return;
  std::erase_if(mRoutines, [](const auto& r) { return r->ended; });
  std::erase_if(mInvokes, [](const auto& i) { return i->cancelled; });
}

void RoutineScheduler::Clear() {
  // Keeps Compact from erasing records under the loop, which goes by index because the list may
  // grow.
  ++mSlotDepth;
  // Destroying a frame runs its locals' destructors, which may stop others.
  for (size_t i = 0; i < mRoutines.size(); ++i) End(*mRoutines[i]);
  mInvokes.clear();
  --mSlotDepth;
  mRoutines.clear();
}

// ------------------------------------------------------------ delayed calls

InvokeId RoutineScheduler::Invoke(Component& owner, std::function<void()> fn, float delay, float rate, bool repeating,
                                  TimeBase base, std::string name) {
  // Unlike Start, this accepts an inactive owner; RunInvokes holds the call until the object is
  // active.
  if (!fn || !OwnerAlive(owner.liveToken())) return 0;
  auto record = std::make_unique<detail::InvokeRecord>();
  record->id = mNextInvokeId++;
  record->owner = &owner;
  record->ownerToken = owner.liveToken();
  record->fn = std::move(fn);
  record->name = std::move(name);
  record->base = base;
  // A negative delay counts as zero, and the due time belongs to the clock chosen by base.
  record->due = Now(base) + std::max(0.0f, delay);
  record->rate = rate;
  record->repeating = repeating;
  InvokeId id = record->id;
  mInvokes.push_back(std::move(record));
  return id;
}

void RoutineScheduler::RunInvokes() {
  std::vector<detail::InvokeRecord*> snapshot;
  snapshot.reserve(mInvokes.size());
  for (const auto& i : mInvokes) {
    if (!i->cancelled) snapshot.push_back(i.get());
  }
  for (detail::InvokeRecord* i : snapshot) {
    if (i->cancelled) continue;
    if (!OwnerAlive(i->ownerToken)) {
      i->cancelled = true;
      continue;
    }
    // The call is skipped, not cancelled, so one that falls due meanwhile runs once the object is
    // active again.
    if (!i->owner->gameObject().activeInHierarchy()) continue;
    if (Now(i->base) + RuntimeState::TIME_EPSILON < i->due) continue;
    if (i->repeating) {
      // Counting from the due time, not from now, keeps the rhythm: due at 1.0 with rate 0.5 and
      // run at 1.02, the next is due at 1.5. A late call catches up by one run per frame. A rate
      // of zero or less runs every frame.
      i->due = i->rate > 0.0f ? i->due + i->rate : Now(i->base);
    } else {
      // Marked before the call, so a single call that throws is not run again, and IsInvoking no
      // longer counts it from inside.
      i->cancelled = true;
    }
    // A copy: the call may cancel itself.
    std::function<void()> fn = i->fn;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Exception in a delayed call{} of {}: {}", i->name.empty() ? "" : " '" + i->name + "'",
                             Describe(*i->owner), e.what()));
    } catch (...) {
      Log::Error(fmt::format("Exception in a delayed call{} of {}: unknown exception",
                             i->name.empty() ? "" : " '" + i->name + "'", Describe(*i->owner)));
    }
  }
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
  // Marks only, since RunInvokes may be holding pointers to these records; Compact frees them.
  for (const auto& i : mInvokes) {
    if (i->owner == &owner) i->cancelled = true;
  }
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view name) {
  for (const auto& i : mInvokes) {
    if (i->owner == &owner && i->name == name) i->cancelled = true;
  }
}

void RoutineScheduler::CancelInvoke(const Component& owner, InvokeId id) {
  for (const auto& i : mInvokes) {
    if (i->owner == &owner && i->id == id) i->cancelled = true;
  }
}

bool RoutineScheduler::IsInvoking(const Component& owner) const {
  return std::any_of(mInvokes.begin(), mInvokes.end(),
                     [&](const auto& i) { return i->owner == &owner && !i->cancelled; });
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(mInvokes.begin(), mInvokes.end(),
                     [&](const auto& i) { return i->owner == &owner && !i->cancelled && i->name == name; });
}

}  // namespace eng
