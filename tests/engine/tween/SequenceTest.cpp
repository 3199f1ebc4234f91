/*
 * Plays tween sequences on a stepped runtime and checks where two transforms end up and which
 * callbacks ran, in what order. A test chains calls to build a timeline, advances it with Run in
 * frames of 0.125 s, then compares positions and the events log, which the closures from Note and
 * NoteAt fill. BuildShowcase gives several tests the same timeline, so that they differ in how it
 * is played: in small frames, in coarse ones, or killed part way. Run rounds to whole frames, so
 * the times passed to it are multiples of 0.125.
 */
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Sequence;
using eng::SequencePtr;
using eng::Tweens;

// Two objects and a log of what happened when, in seconds of scaled time.
class SequenceTest : public TweenFixture {
 protected:
  // The base class resets the runtime here, so the two objects must be made after that call, not
  // before it.
  void SetUp() override {
    TweenFixture::SetUp();
    a = &MakeTransform("A");
    b = &MakeTransform("B");
  }

  // The closure keeps its own copy of the text but only a pointer to the fixture, so it must not
  // run after the test is over.
  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }
  // The time is read when the callback fires, not when the closure is made. to_string writes six
  // decimals and the first five characters are kept, so 1.5 becomes "1.500"; this gives three
  // decimals only below 10 s.
  std::function<void()> NoteAt(std::string what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(eng::Time::time()).substr(0, 5)); };
  }

  // A linear move of a along x to endX.
  eng::TweenPtr MoveA(float endX, float duration) {
    return Tweens::LocalMoveX(*a, endX, duration)->SetEase(Ease::Linear);
  }

  eng::Transform* a = nullptr;
  eng::Transform* b = nullptr;
  std::vector<std::string> events;
};

// A: x 0→1 (0–1 s) with B: scale 1→2 (0–0.5 s), a pause, a callback at 1.5 s,
// then A: x 1→3 (1.5–2.5 s); one more callback inserted at 0.25 s.
SequencePtr BuildShowcase(eng::Transform& a, eng::Transform& b,
                          const std::function<std::function<void()>(std::string)>& note) {
  // Join starts its tween together with the one appended before it, so the scale adds no length: 1
  // + 0.5 + 1 = 2.5 s. InsertCallback takes an absolute time, which is why the callback added last
  // fires first.
  return Sequence::Create()
      ->Append(Tweens::LocalMoveX(a, 1.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete(note("first move")))
      ->Join(Tweens::Scale(b, 2.0f, 0.5f)->SetEase(Ease::Linear)->OnComplete(note("scale")))
      ->AppendInterval(0.5f)
      ->AppendCallback(note("callback"))
      ->Append(Tweens::LocalMoveX(a, 3.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete(note("second move")))
      ->InsertCallback(0.25f, note("inserted"))
      ->OnComplete(note("done"));
}

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksKeepTheirOrderAndTimes) {
  auto seq = BuildShowcase(*a, *b, [this](std::string s) { return NoteAt(std::move(s)); });
  EXPECT_FLOAT_EQ(seq->duration(), 2.5f);

  struct Check {
    float time;
    float ax;
    float bScale;
  };
  // At 2.0 s the second move is half way from 1 to 3, so x is 2. Had it taken its start value when
  // it was built, while x was still 0, the check would see 1.5.
  const Check checks[] = {{0.25f, 0.25f, 1.5f}, {0.5f, 0.5f, 2.0f}, {1.0f, 1.0f, 2.0f},
                          {1.25f, 1.0f, 2.0f},  {2.0f, 2.0f, 2.0f}, {2.5f, 3.0f, 2.0f}};
  float now = 0.0f;
  for (const Check& c : checks) {
    // Run takes a length of time, not a point in time, hence the difference from the last check.
    Run(c.time - now);
    now = c.time;
    EXPECT_NEAR(a->localPosition().x, c.ax, 1e-4f) << "at " << c.time;
    EXPECT_NEAR(b->localScale().x, c.bScale, 1e-4f) << "at " << c.time;
  }
  // The second move and the sequence both end at 2.5 s; the inner tween reports first, then the
  // sequence.
  const std::vector<std::string> expected{"inserted@0.250", "scale@0.500",       "first move@1.000",
                                          "callback@1.500", "second move@2.500", "done@2.500"};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, OneLongFrameStillRunsEverythingInOrder) {
  auto seq = BuildShowcase(*a, *b, [this](std::string s) { return Note(std::move(s)); });
  // Eight frames make about 2.67 s, just past the end at 2.5 s. Most events fall inside a frame:
  // 0.25 s lies in the first, 0.5 s in the second, 1.5 s in the fifth.
  for (int i = 0; i < 8; ++i) eng::Runtime::instance().Step(1.0f / 3.0f);
  const std::vector<std::string> expected{"inserted", "scale", "first move", "callback", "second move", "done"};
  EXPECT_EQ(events, expected);
  EXPECT_FLOAT_EQ(a->localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(b->localScale().x, 2.0f);
}

TEST_F(SequenceTest, DelayShiftsTheWholeTimeline) {
  Sequence::Create()->Append(MoveA(4.0f, 1.0f))->SetDelay(0.5f)->OnComplete(Note("done"));
  Run(0.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
  // One second in all, half of it delay, so the move is half way to 4.
  Run(0.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 2.0f);
  Run(0.5f);
  EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, RestartLoopsRewindEveryTweenAndRepeatTheCallbacks) {
  auto seq = Sequence::Create()
                 ->Append(MoveA(2.0f, 1.0f))
                 ->Append(MoveA(4.0f, 1.0f))
                 ->AppendCallback(Note("end of loop"))
                 ->SetLoops(2, LoopType::Restart)
                 ->OnComplete(Note("done"));
  // The duration is that of one loop, not of both.
  EXPECT_FLOAT_EQ(seq->duration(), 2.0f);
  // Half way through the second tween, which goes from 2 to 4.
  Run(1.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 3.0f);
  Run(0.75f);  // 0.25 s into the second loop: back on the first tween
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.5f);
  // Four seconds in all, the end of the second loop. The loop callback has then fired twice, the
  // completion once.
  Run(1.75f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 4.0f);
  const std::vector<std::string> expected{"end of loop", "end of loop", "done"};
  EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Sequence::Create()
      ->AppendCallback(Note("start"))
      ->Append(MoveA(2.0f, 1.0f))
      ->AppendCallback(Note("middle"))
      ->Append(MoveA(4.0f, 1.0f))
      ->SetLoops(2, LoopType::Yoyo)
      ->OnComplete(Note("done"));
  struct Check {
    float time;
    float x;
  };
  // The way back mirrors the timeline: 2.5 s is 0.5 s into it, the same place as 1.5 s, so x is 3
  // again; 3.5 s matches 0.5 s.
  const Check checks[] = {{0.5f, 1.0f}, {1.5f, 3.0f}, {2.5f, 3.0f}, {3.5f, 1.0f}, {4.0f, 0.0f}};
  float now = 0.0f;
  for (const Check& c : checks) {
    Run(c.time - now);
    now = c.time;
    EXPECT_NEAR(a->localPosition().x, c.x, 1e-4f) << "at " << c.time;
  }
  // Each callback is passed once in each direction. The one at time zero fires again when the way
  // back reaches it, still before the completion.
  const std::vector<std::string> expected{"start", "middle", "middle", "start", "done"};
  EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, TweensInsideAreDrivenByTheSequenceOnly) {
  auto inner = MoveA(4.0f, 1.0f)->SetUpdate(true);  // its own time base is ignored
  auto seq = Sequence::Create()->Append(inner);
  EXPECT_TRUE(inner->inSequence());
  inner->Pause();  // ignored too
  Run(0.25f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);

  seq->Pause();
  Run(0.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
  seq->Play();
  eng::Time::SetTimeScale(0.0f);  // the sequence is on scaled time
  Run(0.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
  eng::Time::SetTimeScale(1.0f);
  // With the 0.25 s played before the pause this makes exactly 1 s; the paused and the frozen
  // stretch count for nothing.
  Run(0.75f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 4.0f);
  EXPECT_FALSE(inner->IsActive());  // dies with its sequence
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTimeStandsStill) {
  eng::Time::SetTimeScale(0.0f);
  Sequence::Create()->Append(MoveA(4.0f, 1.0f))->SetUpdate(true);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 2.0f);
}

TEST_F(SequenceTest, KillWithCompleteFinishesEveryTweenAndCallback) {
  auto seq = BuildShowcase(*a, *b, [this](std::string s) { return Note(std::move(s)); });
  Run(0.375f);
  // Only the callback at 0.25 s has fired by now. Completing plays what is left without repeating
  // it, and the sequence's own completion comes last.
  seq->Kill(true);
  // In one jump, tweens finish in the order they were added.
  const std::vector<std::string> expected{"inserted", "first move", "scale", "callback", "second move", "done"};
  EXPECT_EQ(events, expected);
  EXPECT_FLOAT_EQ(a->localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(b->localScale().x, 2.0f);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, KillWithoutCompleteFreezesEverything) {
  auto seq = BuildShowcase(*a, *b, [this](std::string s) { return Note(std::move(s)); });
  Run(0.375f);
  seq->Kill();
  // Long enough to pass the end of the timeline, had it still been running.
  Run(3.0f);
  EXPECT_EQ(events, std::vector<std::string>{"inserted"});
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.375f);
}

TEST_F(SequenceTest, KillingAnInnerTweenLeavesItsSlotEmpty) {
  auto first = MoveA(2.0f, 1.0f);
  auto seq = Sequence::Create()
                 ->Append(first)
                 ->Append(Tweens::LocalMoveY(*a, 4.0f, 1.0f)->SetEase(Ease::Linear))
                 ->OnComplete(Note("done"));
  Run(0.5f);
  first->Kill();
  // The killed tween's second still has to pass: y starts at 1.0 s and is half way to 4 at 1.5 s.
  // If the gap had closed at the kill, y would already be 4.
  Run(1.0f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(a->localPosition().y, 2.0f);
  Run(0.5f);
  EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, DestroyedTargetInsideASequenceDropsOutOnlyThatTween) {
  auto seq =
      Sequence::Create()->Append(Tweens::LocalMoveX(*b, 2.0f, 1.0f))->Join(MoveA(2.0f, 1.0f))->OnComplete(Note("done"));
  Run(0.25f);
  eng::Destroy(&b->gameObject());
  // The transform goes with its object, so the fixture must not keep pointing at it.
  b = nullptr;
  Run(1.0f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 2.0f);
  EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, SequenceBoundToATargetDiesWithIt) {
  // The sequence moves a but is bound to b, so the death of b alone has to stop it, with x left at
  // 0.5 and no completion.
  auto seq = Sequence::Create()->Append(MoveA(2.0f, 1.0f))->SetTarget(&b->gameObject())->OnComplete(Note("done"));
  Run(0.25f);
  eng::DestroyImmediate(&b->gameObject());
  Run(1.0f);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.5f);
  EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, NestedSequencePlaysInItsSlot) {
  auto inner = Sequence::Create()->Append(MoveA(1.0f, 0.5f))->AppendCallback(Note("inner"))->Append(MoveA(2.0f, 0.5f));
  // One outer loop takes 0.5 s of pause and 1 s of inner sequence.
  Sequence::Create()->AppendInterval(0.5f)->Append(inner)->AppendCallback(Note("outer"))->SetLoops(2);
  Run(1.0f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
  // 1.375 s is 0.875 s into the inner sequence, three quarters of its second move: 1 + 0.75.
  Run(0.375f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1.75f);
  Run(0.125f);  // the second loop begins: the inner sequence is rewound too
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 2.0f);
  const std::vector<std::string> expected{"inner", "outer", "inner", "outer"};
  EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, InnerTweenDelayIsPartOfItsSlot) {
  auto seq = Sequence::Create()->Append(MoveA(2.0f, 1.0f)->SetDelay(0.5f))->AppendCallback(Note("after"));
  // The delay of 0.5 s counts as part of the slot.
  EXPECT_FLOAT_EQ(seq->duration(), 1.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
  Run(0.5f);
  EXPECT_EQ(events, std::vector<std::string>{"after"});
}

TEST_F(SequenceTest, RefusesWhatCannotBeAdded) {
  auto seq = Sequence::Create();
  auto taken = MoveA(1.0f, 1.0f);
  seq->Append(taken);
  Sequence::Create()->Append(taken);  // already in a sequence
  seq->Append(seq);                   // itself
  seq->Append(nullptr);
  auto outer = Sequence::Create()->Append(seq);
  seq->Append(outer);  // would hold itself through outer
  // One error for each refused Append. Putting seq into outer is allowed and logs nothing.
  EXPECT_EQ(errors.size(), 4u);

  // One frame is enough to make outer count as playing; the refused Append then leaves its
  // duration at 1.
  Run(0.125f);
  outer->Append(MoveA(5.0f, 1.0f));  // already playing
  EXPECT_EQ(errors.size(), 5u);
  EXPECT_FLOAT_EQ(outer->duration(), 1.0f);
}

TEST_F(SequenceTest, KeptSequenceRestartsFromTheTop) {
  auto seq = Sequence::Create()
                 ->AppendCallback(Note("start"))
                 ->Append(MoveA(2.0f, 0.5f))
                 ->SetDelay(0.25f)
                 ->SetAutoKill(false)
                 ->OnComplete(Note("done"));
  Run(1.0f);
  EXPECT_TRUE(seq->IsComplete());
  // Restart puts x back to 0 at once, before the next frame. It needs SetAutoKill(false), which
  // keeps the finished sequence alive.
  seq->Restart();
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
  Run(0.25f);  // the delay again
  EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
  Run(0.25f);
  const std::vector<std::string> expected{"start", "done", "start", "done"};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(seq->IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
  Sequence::Create()->AppendCallback(Note("callback"))->OnComplete(Note("done"));
  // The timeline has no length, so a single frame must run the callback and then the completion.
  eng::Runtime::instance().Step(DT);
  const std::vector<std::string> expected{"callback", "done"};
  EXPECT_EQ(events, expected);
}

}  // namespace
