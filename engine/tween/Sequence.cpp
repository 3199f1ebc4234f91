/*
 * Plays a list of inner tweens and callbacks, sorted by start time, as one tween. The building
 * methods check with Editable or Adopt, then Place inserts the item and lengthens mDuration. Once
 * running, the base class calls Show with a loop and the seconds into it; Show turns them into a
 * timeline position, and MoveTimeline plays from mPosition to there, moving inner tweens and
 * firing the callbacks it crosses. Kills and releases are passed down to the items.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

Sequence::Sequence() : Tween(0.0f) {}

SequencePtr Sequence::Create() {
  SequencePtr sequence(new Sequence());
  Register(sequence);
  // Set after Register, which gives the tween the system's default ease.
  sequence->mEase = Ease::Linear;
  return sequence;
}

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::Editable() {
  if (mKilled || mStarted || mTime > 0.0) {
    Log::Error("Sequence: cannot add to a sequence that has started or been killed");
    return false;
  }
  return true;
}

bool Sequence::Adopt(const TweenPtr& tween) {
  if (!Editable()) return false;
  if (!tween) {
    Log::Error("Sequence: cannot add a null tween");
    return false;
  }
  if (tween->mInSequence) {
    Log::Error("Sequence: the tween is already in a sequence");
    return false;
  }
  // Walks up through the parents, so a sequence that contains this one is refused too: with B
  // inside A, B->Append(A) fails. A cycle would make the calls passed down to items recurse
  // without end.
  for (std::shared_ptr<Tween> up = shared_from_this(); up; up = up->mParent.lock()) {
    if (up == tween) {
      Log::Error("Sequence: a sequence cannot hold itself");
      return false;
    }
  }
  if (tween->mStarted || tween->mTime > 0.0) {
    Log::Error("Sequence: the tween has already started");
    return false;
  }
  // Endless loops have an infinite TotalDuration, which would give the slot no end.
  if (tween->mLoops < 0) {
    Log::Warning("Sequence: a tween with endless loops plays once inside a sequence");
    tween->mLoops = 1;
  }
  tween->mInSequence = true;
  tween->mParent = weak_from_this();
  tween->mPaused = false;
  return true;
}

// A slot covers the tween's delay and all its loops: placed at 1 s with a 0.5 s delay and two
// loops of 1 s, it ends at 3.5 s. upper_bound puts an item after those with the same start, which
// keeps the order of adding.
void Sequence::Place(double start, TweenPtr tween, std::function<void()> callback) {
  double end = start + (tween ? tween->TotalDuration() : 0.0);
  auto at =
      std::upper_bound(mItems.begin(), mItems.end(), start, [](double s, const Item& item) { return s < item.start; });
  mItems.insert(at, Item{start, std::move(tween), std::move(callback)});
  mDuration = std::max(mDuration, static_cast<float>(end));
}

SequencePtr Sequence::Append(TweenPtr tween) {
  if (Adopt(tween)) {
    // The start is the end of the whole timeline, not of the last tween: after a 1 s Append and a
    // 2 s Join, both at 0, the next Append starts at 2.
    mLastTweenStart = mDuration;
    Place(mLastTweenStart, std::move(tween), nullptr);
  }
  return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
  if (Adopt(tween)) Place(mLastTweenStart, std::move(tween), nullptr);
  return Self();
}

SequencePtr Sequence::Insert(float atSeconds, TweenPtr tween) {
  if (Adopt(tween)) {
    mLastTweenStart = std::max(0.0f, atSeconds);
    Place(mLastTweenStart, std::move(tween), nullptr);
  }
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  if (Editable()) mDuration += std::max(0.0f, seconds);
  return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
  if (Editable()) Place(mDuration, nullptr, std::move(callback));
  return Self();
}

SequencePtr Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (Editable()) Place(std::max(0.0f, atSeconds), nullptr, std::move(callback));
  return Self();
}

// This and the setters below hide the base versions to return a SequencePtr, so that a chain can
// go on with Append.
SequencePtr Sequence::SetDelay(float seconds) {
  Tween::SetDelay(seconds);
  return Self();
}

SequencePtr Sequence::SetLoops(int loops, LoopType type) {
  Tween::SetLoops(loops, type);
  return Self();
}

SequencePtr Sequence::SetEase(Ease ease) {
  Tween::SetEase(ease);
  return Self();
}

SequencePtr Sequence::SetUpdate(bool unscaledTime) {
  Tween::SetUpdate(unscaledTime);
  return Self();
}

SequencePtr Sequence::SetAutoKill(bool autoKill) {
  Tween::SetAutoKill(autoKill);
  return Self();
}

SequencePtr Sequence::SetTarget(Handle<Object> target) {
  Tween::SetTarget(target);
  return Self();
}

SequencePtr Sequence::OnUpdate(std::function<void()> callback) {
  Tween::OnUpdate(std::move(callback));
  return Self();
}

SequencePtr Sequence::OnComplete(std::function<void()> callback) {
  Tween::OnComplete(std::move(callback));
  return Self();
}

// Below zero, so that the first pass also crosses callbacks placed at 0.
void Sequence::Begin() { mPosition = -1.0; }

void Sequence::Show(int64_t loop, double seconds) {
  const bool backwards = mLoopType == LoopType::Yoyo && loop % 2 == 1;
  if (mDuration <= 0.0f) {
    MoveTimeline(0.0);
  } else if (mEase == Ease::Linear) {
    // In seconds, so that inner tweens and callbacks are reached exactly.
    MoveTimeline(backwards ? mDuration - seconds : seconds);
  } else {
    const double frac = seconds / mDuration;
    MoveTimeline(EaseValue(mEase, static_cast<float>(backwards ? 1.0 - frac : frac)) * static_cast<double>(mDuration));
  }
}

void Sequence::MoveTimeline(double to) {
  // An overshooting ease can ask for a time outside the timeline; it is held at the ends.
  to = std::clamp(to, 0.0, static_cast<double>(mDuration));
  // Set first: a callback that completes the sequence starts from here.
  const double from = std::exchange(mPosition, to);
  // Direction comes from the positions, not the loop, because an overshooting ease can move back
  // within a forward loop.
  if (to >= from) {
    PlayForward(from, to);
  } else {
    PlayBackward(from, to);
  }
}

// Callbacks fire when their time is crossed: in (from, to] going forward, in
// [to, from) going back, so none fires twice at a turn of a Yoyo loop.
void Sequence::PlayForward(double from, double to) {
  // By index, with copies: nothing a callback does may pull items away.
  for (size_t i = 0; i < mItems.size(); ++i) {
    if (mKilled) return;
    const double start = mItems[i].start;
    if (!mItems[i].tween) {
      if (from < start && start <= to) RunCallback("sequence", mItems[i].callback);
      continue;
    }
    const TweenPtr hold = mItems[i].tween;
    Tween& tween = *hold;
    if (tween.mKilled) continue;
    double local = to - start;
    // A tween not reached yet is left alone, so its start value is read only when its slot begins.
    // After a Restart loop mStarted is still set; the clamp then gives 0, which equals its time,
    // and it is skipped below.
    if (local < 0.0 && !tween.mStarted) continue;
    local = std::clamp(local, 0.0, tween.TotalDuration());
    // A tween left at its end is not written again: a later tween may be
    // moving the same value.
    if (tween.mStarted && local == tween.mTime) continue;
    tween.MoveTo(local);
  }
}

void Sequence::PlayBackward(double from, double to) {
  // Last to first, so that of several tweens on one value the earliest writes last, as fits a
  // timeline going back.
  for (size_t i = mItems.size(); i-- > 0;) {
    if (mKilled) return;
    if (i >= mItems.size()) continue;
    const double start = mItems[i].start;
    if (!mItems[i].tween) {
      if (to <= start && start < from) RunCallback("sequence", mItems[i].callback);
      continue;
    }
    const TweenPtr hold = mItems[i].tween;
    Tween& tween = *hold;
    // A tween that never started has shown nothing that needs undoing.
    if (tween.mKilled || !tween.mStarted) continue;
    double local = std::clamp(to - start, 0.0, tween.TotalDuration());
    if (local == tween.mTime) continue;
    tween.MoveTo(local);
  }
}

void Sequence::RestartLoop() {
  // Last to first, so the earliest tween of a shared value sets it last.
  for (auto it = mItems.rbegin(); it != mItems.rend(); ++it) {
    if (it->tween && !it->tween->mKilled && it->tween->mStarted) it->tween->Rewind();
  }
  // Lets callbacks at 0 fire again in the next loop.
  mPosition = -1.0;
}

void Sequence::Rewind() {
  RestartLoop();
  ResetClock();
}

void Sequence::MarkKilled() {
  Tween::MarkKilled();
  for (const Item& item : mItems) {
    // Only marked, not completed: the inner tweens' OnComplete does not run.
    if (item.tween) item.tween->MarkKilled();
  }
}

void Sequence::ReleaseCallbacks() {
  Tween::ReleaseCallbacks();
  for (const Item& item : mItems) {
    if (item.tween) item.tween->ReleaseCallbacks();
  }
  mItems.clear();
}

void Sequence::KillBoundTo(const Object* target, bool complete) {
  // If the sequence itself is bound to the target, all of it goes; otherwise just the matching
  // inner tweens do, and nested sequences repeat the search in their own items.
  if (IsBoundTo(target)) {
    Kill(complete);
    return;
  }
  for (size_t i = 0; i < mItems.size(); ++i) {
    const TweenPtr hold = mItems[i].tween;  // completing runs callbacks
    if (hold && !hold->mKilled) hold->KillBoundTo(target, complete);
  }
}

bool Sequence::HasTweensBoundTo(const Object* target) const {
  if (IsBoundTo(target)) return true;
  return std::any_of(mItems.begin(), mItems.end(), [target](const Item& item) {
    return item.tween && !item.tween->mKilled && item.tween->HasTweensBoundTo(target);
  });
}

}  // namespace eng
