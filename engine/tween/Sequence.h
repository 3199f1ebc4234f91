#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// A timeline of tweens, intervals and callbacks that is itself a tween, with
// a delay, loops, an ease over the whole timeline (Linear unless set),
// OnUpdate and OnComplete. A Yoyo loop plays the timeline backwards, firing
// its callbacks again on the way; a Restart loop first puts every tween back
// to its start value.
//
// Tweens added to a sequence are driven by it only: their own delay is part
// of their slot, endless loops play once, and their pause, time base and
// auto-kill are ignored. Killing one (or its target dying) leaves its slot
// empty while the rest plays on. Set a tween up before adding it: its length
// is taken when it is added. A sequence is built before it starts; adding to
// it afterwards is refused with an error.
//
//   auto seq = Sequence::Create();
//   seq->Append(Tweens::Scale(t, 1.2f, 0.1f))->Append(Tweens::Scale(t, 1.0f, 0.1f))
//      ->AppendInterval(0.5f)->AppendCallback(done);
class Sequence final : public Tween {
 public:
  static SequencePtr Create();

  // After everything added so far.
  SequencePtr Append(TweenPtr tween);
  // With the tween added last (by Append, Join or Insert): same start time.
  SequencePtr Join(TweenPtr tween);
  // At atSeconds from the start of the timeline.
  SequencePtr Insert(float atSeconds, TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr AppendCallback(std::function<void()> callback);
  SequencePtr InsertCallback(float atSeconds, std::function<void()> callback);

  // The tween settings, returning the sequence for chaining.
  SequencePtr SetDelay(float seconds);
  SequencePtr SetLoops(int loops, LoopType type = LoopType::Restart);
  SequencePtr SetEase(Ease ease);
  SequencePtr SetUpdate(bool unscaledTime);
  SequencePtr SetAutoKill(bool autoKill);
  SequencePtr SetTarget(Handle<Object> target);
  SequencePtr OnUpdate(std::function<void()> callback);
  SequencePtr OnComplete(std::function<void()> callback);

 private:
  struct Item {
    double start = 0.0;  // seconds from the start of the timeline
    TweenPtr tween;      // or, when null, a callback
    std::function<void()> callback;
  };

  Sequence();
  SequencePtr Self();
  bool Editable();
  bool Adopt(const TweenPtr& tween);
  void Place(double start, TweenPtr tween, std::function<void()> callback);
  // Moves the timeline to `to` seconds.
  void MoveTimeline(double to);
  void PlayForward(double from, double to);
  void PlayBackward(double from, double to);

  void Begin() override;
  void Show(int64_t loop, double seconds) override;
  void RestartLoop() override;
  void Rewind() override;
  bool RendersEveryLoop() const override { return true; }
  void MarkKilled() override;
  void ReleaseCallbacks() override;
  void KillBoundTo(const Object* target, bool complete) override;
  bool HasTweensBoundTo(const Object* target) const override;

  std::vector<Item> mItems;  // by start time, then in the order added
  double mLastTweenStart = 0.0;
  double mPosition = -1.0;  // timeline seconds of the last pass; -1 before the start
};

}  // namespace eng
