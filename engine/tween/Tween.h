#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace eng {

class Sequence;
class Tween;
class TweenSystem;

// Tweens are shared: the tween system (or the sequence a tween belongs to)
// holds one reference while it runs, callers may keep others. A kept
// reference stays safe to use after the tween is gone: it reads as inactive
// and its controls do nothing.
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // every second loop runs back from the end value to the start value
};

// What a tween animates. Begin reads the start value when the tween starts
// (once its delay is over); Apply writes the value at an eased position: 0 is
// the start value, 1 the end value, and overshooting eases go past both.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Begin() = 0;
  virtual void Apply(float position) = 0;
};

// A value animated over time. A tween bound to a target (SetTarget, or the
// target of the factories) dies silently, with no callbacks, as soon as the
// target's handle reads null; one bound to a target that is already gone
// never runs. Tweens run in the frame's tween slot (TweenSystem), on scaled
// time unless SetUpdate(true) is asked for, from the frame they are made in
// (the next one when made in the tween slot itself). New tweens ease OutQuad
// (TweenSystem::SetDefaultEase changes that); sequences and shakes Linear.
//
// The clock: first the delay (seconds, once), then `loops` runs of
// `duration` seconds each. The start value is read when the delay is over,
// so a tween started late moves from wherever its target is by then. OnUpdate
// fires after every change of value, OnComplete once the last loop ends (and
// the tween is then killed unless SetAutoKill(false)).
//
// Settings return the tween itself for chaining:
//   Tweens::Move(transform, {3, 0}, 0.5f)->SetEase(Ease::OutBack)->OnComplete(done);
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // A tween of any value reachable through a getter and a setter, from its
  // value at the start to end. The getter and setter are only called while
  // the target is alive.
  static TweenPtr To(Handle<Object> target, std::function<float()> get, std::function<void(float)> set, float end,
                     float duration);
  static TweenPtr To(Handle<Object> target, std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                     Vector3 end, float duration);
  // Colour components stay in [0, 1] even under an overshooting ease.
  static TweenPtr To(Handle<Object> target, std::function<Color()> get, std::function<void(const Color&)> set,
                     Color end, float duration);
  // An unbound tween driven by a custom driver: it runs until it completes or
  // is killed. Bind it with SetTarget when the driver touches an object.
  static TweenPtr Create(std::unique_ptr<TweenDriver> driver, float duration);

  // Seconds before the first loop starts. Not repeated by loops.
  TweenPtr SetDelay(float seconds);
  // loops < 0 repeats forever; 0 counts as 1.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetEase(Ease ease);
  // true: runs on unscaled time, so it goes on while timeScale is 0.
  TweenPtr SetUpdate(bool unscaledTime);
  // false keeps a completed tween alive (not playing) for Restart until it is killed.
  TweenPtr SetAutoKill(bool autoKill);
  // Binds the tween to a target (see above): Tweens::Kill(target) finds it.
  TweenPtr SetTarget(Handle<Object> target);
  TweenPtr OnUpdate(std::function<void()> callback);
  TweenPtr OnComplete(std::function<void()> callback);

  // Pause and Play hold and resume the clock; Restart goes back to the start
  // value and plays again from the delay. Tweens inside a sequence are driven
  // by the sequence only: these three do nothing there.
  void Pause();
  void Play();
  void Restart();
  // Jumps to the end value (the last loop's end; the end value for endless
  // loops) and fires OnComplete; the tween is then killed unless
  // SetAutoKill(false). Does nothing inside a sequence.
  void Complete();
  // Stops the tween for good. With complete, it first jumps to the end value
  // and fires OnComplete; without, no callback fires and the value stays
  // where it is. Safe to call from the tween's own callbacks.
  void Kill(bool complete = false);

  bool IsActive() const { return !mKilled; }
  // Active, not paused and not yet complete (the delay counts as playing).
  bool IsPlaying() const { return !mKilled && !mPaused && !mComplete; }
  bool IsComplete() const { return mComplete; }
  bool inSequence() const { return mInSequence; }

  float delay() const { return mDelay; }
  // Seconds of one loop.
  float duration() const { return mDuration; }
  int loops() const { return mLoops; }
  LoopType loopType() const { return mLoopType; }
  // delay + duration × loops; infinite for endless loops.
  double TotalDuration() const;
  // Seconds on the tween's own clock, delay included.
  double elapsed() const { return mTime; }
  Ease ease() const { return mEase; }
  bool isUnscaled() const { return mUnscaled; }
  bool autoKill() const { return mAutoKill; }
  // Null when unbound or when the target is gone.
  Object* target() const { return mTarget.get(); }
  // Bound to target, or to a component of target when it is a GameObject.
  bool IsBoundTo(const Object* target) const;

  // Runs a user callback; an exception escaping it is logged as an error, not
  // passed on. Takes a copy, so a callback may replace itself.
  static void RunCallback(const char* what, std::function<void()> callback);

 protected:
  // Sequences only: no driver, registered like any tween.
  explicit Tween(float duration);
  // Every tween is made through a factory so that it is shared and registered.
  static void Register(const TweenPtr& tween);

 private:
  friend class Sequence;
  friend class TweenSystem;

  Tween(std::unique_ptr<TweenDriver> driver, float duration);

  // The hooks sequences override.
  virtual void Begin();
  // Shows the value `seconds` into the given loop (0 to duration), after the
  // loop type and the ease.
  virtual void Show(int64_t loop, double seconds);
  // A Restart loop begins again after the previous one ended.
  virtual void RestartLoop() {}
  // Back to the start value and clock, with no callbacks.
  virtual void Rewind();
  // Whether each loop's end must be shown on its own when a step crosses it.
  virtual bool RendersEveryLoop() const { return false; }
  virtual void MarkKilled();
  // Drops callbacks and drivers (which may hold references back to the
  // tween) once the tween system lets a dead tween go.
  virtual void ReleaseCallbacks();
  // Kills this tween, or what it holds, when bound to target.
  virtual void KillBoundTo(const Object* target, bool complete);
  virtual bool HasTweensBoundTo(const Object* target) const { return IsBoundTo(target); }

  // One frame of the tween system.
  void Tick(float scaledDelta, float unscaledDelta);
  // Sets the clock to time seconds (clamped to the whole run) and shows the
  // value there; only a sequence moves a tween's clock backwards.
  void MoveTo(double time);
  void MoveToUnguarded(double time);
  void CompleteNow();
  void CompleteEndless();
  // Carries out a Complete or Kill(true) asked for during an update.
  void FinishRequests();
  // Show, while the target lives.
  void Render(int64_t loop, double seconds);
  bool TargetAlive();
  void ResetClock();

  std::unique_ptr<TweenDriver> mDriver;
  Handle<Object> mTarget;
  bool mBound = false;
  std::weak_ptr<Tween> mParent;  // the sequence holding this tween

  float mDelay = 0.0f;
  float mDuration = 0.0f;
  int mLoops = 1;
  LoopType mLoopType = LoopType::Restart;
  Ease mEase = Ease::OutQuad;
  bool mUnscaled = false;
  bool mAutoKill = true;
  std::function<void()> mOnUpdate;
  std::function<void()> mOnComplete;

  double mTime = 0.0;  // seconds, delay included
  int64_t mLoop = 0;   // loop of the last render
  bool mStarted = false;
  bool mComplete = false;
  bool mKilled = false;
  bool mPaused = false;
  bool mInSequence = false;
  int mUpdating = 0;  // MoveTo calls under way (callbacks can re-enter)
  // Complete or Kill(true) asked for from inside an update: done when it ends.
  bool mCompleteRequested = false;
  bool mKillRequested = false;
};

}  // namespace eng
