/*
 * Moves a value to an end value over time, with delay, loops, easing and callbacks. Tick adds a
 * frame's delta and calls MoveTo, which a sequence calls directly on its inner tweens;
 * MoveToUnguarded finds the loop, calls Begin the first time the delay is over, and shows the
 * eased position through the driver. While mUpdating is above zero, a completion asked for by a
 * callback is only noted, and FinishRequests carries it out afterwards. A kill just sets mKilled,
 * so the flag is checked again after steps that can run outside code.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Color Lerp(const Color& a, const Color& b, float t) {
  // Clamped because Back and Elastic eases give positions outside 0 to 1, which would push a
  // channel out of range.
  auto mix = [t](float x, float y) { return std::clamp(x + (y - x) * t, 0.0f, 1.0f); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// From the value read at the start to a fixed end value.
template <class T, class Setter>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(std::function<T()> get, Setter set, T end)
      : mGet(std::move(get)), mSet(std::move(set)), mStart(end), mEnd(end) {}

  // The start is read when the delay is over rather than at creation, so changes made in between
  // count. Without a getter the value sits at the end throughout.
  void Begin() override { mStart = mGet ? mGet() : mEnd; }
  void Apply(float position) override {
    if (mSet) mSet(Lerp(mStart, mEnd, position));
  }

 private:
  std::function<T()> mGet;
  Setter mSet;
  T mStart;
  T mEnd;
};

// Which loop `active` seconds after the delay fall in, and how many seconds
// into it. Seconds are subtracted rather than taken from a fraction, so that
// frame times adding up to a loop's length land exactly on it.
void Locate(double active, float duration, int loops, int64_t& loop, double& seconds) {
  // With no length to divide by, it goes straight to the last loop. A Yoyo of two loops therefore
  // ends on loop 1, which runs backwards, and shows the start value.
  if (duration <= 0.0f) {
    loop = loops < 0 ? 0 : loops - 1;
    seconds = 0.0;
    return;
  }
  // Only the last loop is shown at its full length; an earlier border belongs to the next loop.
  // With two loops of 1 s, 1.0 gives loop 1 at 0 s and 2.0 gives loop 1 at 1 s.
  if (loops >= 0 && active >= static_cast<double>(duration) * loops) {
    loop = loops - 1;
    seconds = duration;
    return;
  }
  loop = static_cast<int64_t>(std::floor(active / duration));
  seconds = std::clamp(active - static_cast<double>(duration) * static_cast<double>(loop), 0.0,
                       static_cast<double>(duration));
}

}  // namespace

Tween::Tween(std::unique_ptr<TweenDriver> driver, float duration)
    : mDriver(std::move(driver)), mDuration(std::max(0.0f, duration)) {}

Tween::Tween(float duration) : mDuration(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

void Tween::Register(const TweenPtr& tween) {
  TweenSystem& system = Runtime::instance().GetSystem<TweenSystem>();
  tween->mEase = system.defaultEase();
  system.Add(tween);
}

TweenPtr Tween::Create(std::unique_ptr<TweenDriver> driver, float duration) {
  TweenPtr tween(new Tween(std::move(driver), duration));
  Register(tween);
  return tween;
}

TweenPtr Tween::To(Handle<Object> target, std::function<float()> get, std::function<void(float)> set, float end,
                   float duration) {
  using Driver = ValueDriver<float, std::function<void(float)>>;
  return Create(std::make_unique<Driver>(std::move(get), std::move(set), end), duration)->SetTarget(target);
}

TweenPtr Tween::To(Handle<Object> target, std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                   Vector3 end, float duration) {
  using Driver = ValueDriver<Vector3, std::function<void(const Vector3&)>>;
  return Create(std::make_unique<Driver>(std::move(get), std::move(set), end), duration)->SetTarget(target);
}

TweenPtr Tween::To(Handle<Object> target, std::function<Color()> get, std::function<void(const Color&)> set, Color end,
                   float duration) {
  using Driver = ValueDriver<Color, std::function<void(const Color&)>>;
  return Create(std::make_unique<Driver>(std::move(get), std::move(set), end), duration)->SetTarget(target);
}

TweenPtr Tween::SetDelay(float seconds) {
  mDelay = std::max(0.0f, seconds);
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Any negative count is stored as -1, meaning endless; 0 becomes 1.
  mLoops = loops < 0 ? -1 : std::max(1, loops);
  mLoopType = type;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease) {
  mEase = ease;
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
  mUnscaled = unscaledTime;
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
  mAutoKill = autoKill;
  return shared_from_this();
}

TweenPtr Tween::SetTarget(Handle<Object> target) {
  mTarget = target;
  // Tells a tween whose target has died, which must end, from one that never had a target and
  // plays on.
  mBound = true;
  if (!mTarget) MarkKilled();
  return shared_from_this();
}

TweenPtr Tween::OnUpdate(std::function<void()> callback) {
  mOnUpdate = std::move(callback);
  return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
  mOnComplete = std::move(callback);
  return shared_from_this();
}

void Tween::Pause() {
  if (!mInSequence) mPaused = true;
}

void Tween::Play() {
  if (!mInSequence) mPaused = false;
}

void Tween::Restart() {
  if (mKilled || mInSequence) return;
  // Rewind leaves mStarted set, so the delay runs again but the start value is not read again.
  Rewind();
  mPaused = false;
}

void Tween::Complete() {
  if (mKilled || mInSequence) return;
  // Called from one of this tween's own callbacks: completing now would start a second move inside
  // the first.
  if (mUpdating > 0) {
    mCompleteRequested = true;
    return;
  }
  CompleteNow();
  // mComplete is false again if OnComplete restarted the tween, which then must live on.
  if (!mKilled && mComplete && mAutoKill) MarkKilled();
}

void Tween::Kill(bool complete) {
  if (mKilled) return;
  // Without complete, the kill takes effect at once, even inside a callback.
  if (complete) {
    if (mUpdating > 0) {
      mCompleteRequested = true;
      mKillRequested = true;
      return;
    }
    CompleteNow();
  }
  MarkKilled();
}

double Tween::TotalDuration() const {
  if (mLoops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(mDelay) + static_cast<double>(mDuration) * mLoops;
}

bool Tween::IsBoundTo(const Object* target) const {
  if (!mBound || target == nullptr) return false;
  Object* own = mTarget.get();
  if (own == nullptr) return false;
  if (own == target) return true;
  // A tween bound to a component also counts as bound to the game object that holds it.
  auto* component = dynamic_cast<Component*>(own);
  return component != nullptr && static_cast<const Object*>(&component->gameObject()) == target;
}

// The callback is taken by value, so it stays alive while running even if it replaces or clears
// the member it came from. Exceptions are logged and go no further.
void Tween::RunCallback(const char* what, std::function<void()> callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween ") + what + " callback threw: " + e.what());
  } catch (...) {
    Log::Error(std::string("Tween ") + what + " callback threw an unknown exception");
  }
}

void Tween::Begin() {
  if (mDriver) mDriver->Begin();
}

void Tween::Show(int64_t loop, double seconds) {
  if (!mDriver) return;
  const double frac = mDuration > 0.0f ? seconds / mDuration : 1.0;
  const bool backwards = mLoopType == LoopType::Yoyo && loop % 2 == 1;
  // The fraction is reversed before easing, so a Yoyo loop retraces the same curve: with InQuad, a
  // quarter into the way back gives 0.75 squared, 0.5625.
  mDriver->Apply(EaseValue(mEase, static_cast<float>(backwards ? 1.0 - frac : frac)));
}

void Tween::Rewind() {
  // Before Begin the driver has not read a start value, so there is nothing to put back.
  if (mStarted && mDriver && TargetAlive()) mDriver->Apply(0.0f);
  ResetClock();
}

void Tween::ResetClock() {
  mTime = 0.0;
  mLoop = 0;
  mComplete = false;
}

void Tween::MarkKilled() { mKilled = true; }

void Tween::ReleaseCallbacks() {
  mOnUpdate = nullptr;
  mOnComplete = nullptr;
  mDriver.reset();
}

void Tween::KillBoundTo(const Object* target, bool complete) {
  if (IsBoundTo(target)) Kill(complete);
}

bool Tween::TargetAlive() { return !mBound || mTarget.get() != nullptr; }

void Tween::Tick(float scaledDelta, float unscaledDelta) {
  if (mKilled || mInSequence) return;
  if (!TargetAlive()) {
    MarkKilled();
    return;
  }
  if (mPaused || mComplete) return;
  double delta = mUnscaled ? unscaledDelta : scaledDelta;
  // The first tick passes even with a zero delta, so a tween without delay shows its start, and
  // one of no length completes, while scaled time stands still.
  if (delta <= 0.0 && mStarted) return;
  MoveTo(mTime + std::max(0.0, delta));
  if (!mKilled && mComplete && mAutoKill) MarkKilled();
}

void Tween::MoveTo(double time) {
  ++mUpdating;
  try {
    MoveToUnguarded(time);
  } catch (...) {
    // The count must drop on a throw too, or later completions would be put off for good.
    --mUpdating;
    throw;
  }
  --mUpdating;
  FinishRequests();
}

void Tween::MoveToUnguarded(double time) {
  if (mKilled) return;
  if (!TargetAlive()) {
    MarkKilled();
    return;
  }
  const double span = TotalDuration();
  // For endless loops the span is infinite, so only the lower bound has an effect.
  time = std::clamp(time, 0.0, span);
  const bool forward = time >= mTime;
  mTime = time;
  double active = time - mDelay;
  if (active < 0.0) {
    // Still waiting, or waiting again after a rewind (which showed the start).
    if (!mStarted || forward) return;
    active = 0.0;  // moved back into the delay by a sequence: show the start
  }
  if (!mStarted) {
    mStarted = true;
    Begin();
    if (mKilled) return;
  }

  int64_t loop = 0;
  double seconds = 0.0;
  Locate(active, mDuration, mLoops, loop, seconds);
  if (RendersEveryLoop()) {
    // A sequence must pass through the end of each loop it leaves, so that
    // no callback or inner tween between here and there is skipped.
    while (forward && mLoop < loop) {
      Render(mLoop, mDuration);
      if (mKilled) return;
      ++mLoop;
      if (mLoopType == LoopType::Restart) {
        RestartLoop();
        if (mKilled) return;
      }
    }
    // Going back, each loop left is shown at its start, so callbacks down to there are crossed as
    // well.
    while (!forward && mLoop > loop) {
      Render(mLoop, 0.0);
      if (mKilled) return;
      --mLoop;
    }
  }
  mLoop = loop;
  Render(loop, seconds);
  if (mKilled) return;
  RunCallback("OnUpdate", mOnUpdate);
  if (mKilled) return;

  // Moving back below the end, as a sequence can do, clears mComplete, so OnComplete fires again
  // the next time the end is reached.
  if (time < span) {
    mComplete = false;
    return;
  }
  if (!mComplete) {
    mComplete = true;
    RunCallback("OnComplete", mOnComplete);
  }
}

void Tween::Render(int64_t loop, double seconds) {
  if (!TargetAlive()) {
    MarkKilled();
    return;
  }
  Show(loop, seconds);
}

void Tween::CompleteNow() {
  if (mKilled || mComplete) return;
  if (std::isfinite(TotalDuration())) {
    // Passes through the normal move, so a sequence plays the loops in between, and OnUpdate and
    // OnComplete both run.
    MoveTo(TotalDuration());
    return;
  }
  ++mUpdating;
  try {
    CompleteEndless();
  } catch (...) {
    --mUpdating;
    throw;
  }
  --mUpdating;
  FinishRequests();
}

void Tween::CompleteEndless() {
  // Endless loops have no last loop: they end on the end value.
  if (!TargetAlive()) {
    MarkKilled();
    return;
  }
  if (!mStarted) {
    mStarted = true;
    Begin();
    if (mKilled) return;
  }
  // Shown directly rather than through a move, so OnUpdate does not run here, unlike with a finite
  // length.
  Render(0, mDuration);  // the end of a forward loop
  if (mKilled) return;
  mComplete = true;
  RunCallback("OnComplete", mOnComplete);
}

void Tween::FinishRequests() {
  if (mUpdating > 0 || !mCompleteRequested) return;
  // Both requests are cleared before CompleteNow, which comes back here through MoveTo and would
  // otherwise handle them again.
  mCompleteRequested = false;
  const bool kill = std::exchange(mKillRequested, false);
  if (mKilled) return;
  CompleteNow();
  // Applies even if the tween was already complete and CompleteNow did nothing.
  if (kill) MarkKilled();
}

}  // namespace eng
