/*
 * Checks how tweens come to an end: killed by hand, by target or all together, from inside a
 * callback, through the death of their target, after an exception or with a runtime reset. The
 * tests keep their tween pointers past that end and ask IsActive, so a finished tween must still
 * answer. Errors are counted through the fixture's log hook, and ActiveTweens tells what the
 * system still holds. Where one tween acts on another during a frame, the order in which they were
 * made matters.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tweens;

class TweenLifetimeTest : public TweenFixture {};

struct KillCase {
  const char* name;
  bool complete;
  float delay;
  // Loops are yoyo loops, so an even number completes at the start value, 0. With -1 there is no
  // last loop to finish, and completing stops at the end of a forward pass, 4.
  int loops;
  float xAfter;  // of a linear move from 0 to 4, killed 0.25 s after it was made
  int completions;
};

class KillTween : public TweenFixture, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTween, StopsWithOrWithoutCompleting) {
  const KillCase& c = GetParam();
  auto& t = MakeTransform();
  int completions = 0;
  auto tween = Tweens::Move(t, {4, 0}, 1.0f)
                   ->SetEase(Ease::Linear)
                   ->SetDelay(c.delay)
                   ->SetLoops(c.loops, LoopType::Yoyo)
                   ->OnComplete([&] { ++completions; });
  // A quarter of the move: x is at 1 without a delay, still at 0 with the delay of 0.5 s.
  Run(0.25f);
  tween->Kill(c.complete);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FLOAT_EQ(t.position().x, c.xAfter);
  EXPECT_EQ(completions, c.completions);
  // Long enough for a tween that had survived the kill to move on or complete.
  Run(1.0f);
  EXPECT_FLOAT_EQ(t.position().x, c.xAfter);  // nothing moves it any more
  EXPECT_EQ(completions, c.completions);
  tween->Kill(true);  // a second kill does nothing
  EXPECT_EQ(completions, c.completions);
}

INSTANTIATE_TEST_SUITE_P(Table, KillTween,
                         ::testing::Values(KillCase{"Plain", false, 0.0f, 1, 1.0f, 0},
                                           KillCase{"Completing", true, 0.0f, 1, 4.0f, 1},
                                           KillCase{"CompletingBeforeTheDelayEnds", true, 0.5f, 1, 4.0f, 1},
                                           // Two yoyo loops end where they began.
                                           KillCase{"CompletingYoyo", true, 0.0f, 2, 0.0f, 1},
                                           KillCase{"CompletingEndless", true, 0.0f, -1, 4.0f, 1},
                                           KillCase{"PlainInTheDelay", false, 0.5f, 1, 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenLifetimeTest, KillFromItsOwnUpdateCompletesOnce) {
  auto& t = MakeTransform();
  int completions = 0;
  // Declared before it is assigned because the update callback refers to it; the assignment is
  // done long before the first frame runs that callback.
  eng::TweenPtr tween;
  tween = Tweens::Move(t, {4, 0}, 1.0f)
              ->SetEase(Ease::Linear)
              ->OnUpdate([&] {
                // First true at 0.25 s. The tween then jumps to its end from inside its own
                // update, and the frames that follow must not complete it a second time.
                if (t.position().x >= 1.0f) tween->Kill(true);
              })
              ->OnComplete([&] { ++completions; });
  Run(0.5f);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FLOAT_EQ(t.position().x, 4.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenLifetimeTest, DestroyedTargetStopsItsTweensSilently) {
  auto& t = MakeTransform();
  auto* gauge = t.gameObject().AddComponent<TweenGauge>();
  int callbacks = 0;
  // The getter and setter hold raw pointers: they must never run once the gauge is gone.
  auto fill = eng::Tween::To(
                  gauge, [gauge] { return gauge->fill; }, [gauge](float v) { gauge->fill = v; }, 1.0f, 1.0f)
                  ->OnUpdate([&] { ++callbacks; })
                  ->OnComplete([&] { ++callbacks; });
  auto move = Tweens::Move(t, {4, 0}, 1.0f)->OnComplete([&] { ++callbacks; });
  Run(0.25f);
  // Updates up to here are expected; only what comes after the destruction matters.
  callbacks = 0;

  eng::Destroy(&t.gameObject());
  Run(0.25f);  // destroyed at the end of this frame
  // Destroy waits for the end of the frame, so an update may still have run in it. From here on
  // none may.
  callbacks = 0;
  Run(1.0f);
  EXPECT_FALSE(fill->IsActive());
  EXPECT_FALSE(move->IsActive());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(ActiveTweens(), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenLifetimeTest, TweenOfAnAlreadyDeadTargetNeverRuns) {
  auto* object = eng::GameObject::Create("Gone");
  // The handle has to be made while the object is alive; the tween then gets a handle whose target
  // is gone.
  eng::Handle<eng::Object> handle(object);
  eng::DestroyImmediate(object);
  bool touched = false;
  auto tween = eng::Tween::To(
      handle,
      [&] {
        touched = true;
        return 0.0f;
      },
      [&](float) { touched = true; }, 1.0f, 1.0f);
  Run(1.0f);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(touched);
}

TEST_F(TweenLifetimeTest, KillByTargetHitsItsTweensOnlyAlsoInsideSequences) {
  auto& a = MakeTransform("A");
  auto& b = MakeTransform("B");
  auto ownMove = Tweens::Move(a, {4, 0}, 1.0f);
  auto ownScale = Tweens::Scale(a, 2.0f, 1.0f);
  auto other = Tweens::Move(b, {4, 0}, 1.0f);
  auto inner = Tweens::LocalMoveY(a, 3.0f, 1.0f);
  auto sibling = Tweens::LocalMoveY(b, 3.0f, 1.0f);
  // The two inner tweens have different targets. Killing by the object of a hits ownMove, ownScale
  // and inner, which makes 3, while the sequence goes on for sibling.
  auto sequence = eng::Sequence::Create()->Append(inner)->Join(sibling);

  // By the object: its transform's tweens go too.
  EXPECT_EQ(Tweens::Kill(&a.gameObject()), 3);
  EXPECT_FALSE(ownMove->IsActive());
  EXPECT_FALSE(ownScale->IsActive());
  EXPECT_FALSE(inner->IsActive());
  EXPECT_TRUE(other->IsActive());
  EXPECT_TRUE(sequence->IsActive());
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening(&b));

  // The sequence still plays to its end: sibling brings b to 3, while the killed inner tween
  // leaves a at 0.
  Run(1.0f);
  EXPECT_FLOAT_EQ(b.localPosition().y, 3.0f);
  EXPECT_FLOAT_EQ(a.localPosition().y, 0.0f);
}

TEST_F(TweenLifetimeTest, KillByTargetCanCompleteThem) {
  auto& t = MakeTransform();
  int completions = 0;
  Tweens::Move(t, {4, 0}, 1.0f)->OnComplete([&] { ++completions; });
  Tweens::Scale(t, 2.0f, 1.0f)->OnComplete([&] { ++completions; });
  // No frame has run yet, so the end values can only come from the kill itself.
  Tweens::Kill(&t, true);
  EXPECT_EQ(completions, 2);
  EXPECT_VEC3_NEAR(t.position(), 4, 0, 0);
  EXPECT_VEC3_NEAR(t.localScale(), 2, 2, 2);
}

TEST_F(TweenLifetimeTest, KillAllStopsEverything) {
  auto& t = MakeTransform();
  Tweens::Move(t, {4, 0}, 1.0f);
  Tweens::Scale(t, 2.0f, 1.0f);
  eng::Sequence::Create()->Append(Tweens::LocalMoveY(t, 3.0f, 1.0f));
  // A sequence counts as one; the tween inside it is not counted apart.
  EXPECT_EQ(ActiveTweens(), 3);
  Tweens::KillAll();
  EXPECT_EQ(ActiveTweens(), 0);
  Run(1.0f);
  EXPECT_VEC3_NEAR(t.position(), 0, 0, 0);
}

TEST_F(TweenLifetimeTest, TweensMadeDuringThePassWaitForTheNextFrame) {
  auto& t = MakeTransform();
  eng::TweenPtr second;
  // Lasts exactly one frame, so it completes, and makes the second tween, in the middle of the
  // first pass.
  Tweens::Move(t, {1, 0}, 0.125f)->OnComplete([&] {
    second = Tweens::LocalMoveY(t, 4.0f, 1.0f)->SetEase(Ease::Linear);
  });
  Run(0.125f);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->elapsed(), 0.0);
  EXPECT_FLOAT_EQ(t.localPosition().y, 0.0f);
  // Two frames of the new tween's own time, a quarter of the way to 4. Had it already moved in the
  // pass that made it, y would be at 1.5.
  Run(0.25f);
  EXPECT_FLOAT_EQ(t.localPosition().y, 1.0f);
}

TEST_F(TweenLifetimeTest, TweenKilledDuringThePassIsSkipped) {
  auto& t = MakeTransform();
  eng::TweenPtr later;
  // Takes later by reference, so it may be set up before that tween exists, but later must be
  // assigned before the first frame. Being made first, this tween is updated first and kills the
  // other before it has moved.
  Tweens::Move(t, {1, 0}, 1.0f)->OnUpdate([&] { later->Kill(); });
  later = Tweens::LocalMoveY(t, 4.0f, 1.0f);
  Run(0.25f);
  EXPECT_FALSE(later->IsActive());
  EXPECT_FLOAT_EQ(t.localPosition().y, 0.0f);
}

TEST_F(TweenLifetimeTest, ThrowingCallbacksAreLoggedAndTheTweensGoOn) {
  auto& t = MakeTransform();
  int completions = 0;
  auto noisy = Tweens::Move(t, {4, 0}, 0.5f)
                   ->SetEase(Ease::Linear)
                   ->OnUpdate([] { throw std::runtime_error("update blew up"); })
                   ->OnComplete([&] {
                     ++completions;
                     throw std::runtime_error("complete blew up");
                   });
  // Made after the noisy tween, to show that an exception does not cut the pass short for those
  // behind it.
  auto quiet = Tweens::LocalMoveY(t, 2.0f, 0.5f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(t.position().x, 4.0f);
  EXPECT_FLOAT_EQ(t.localPosition().y, 2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(noisy->IsActive());
  EXPECT_EQ(errors.size(), 5u);  // four updates, one completion
  ASSERT_FALSE(errors.empty());
  // The last error is the one from the completion, so the final update ran before it.
  EXPECT_NE(errors.back().find("complete blew up"), std::string::npos);
}

TEST_F(TweenLifetimeTest, ThrowingSetterKillsOnlyItsTween) {
  auto& t = MakeTransform();
  auto* gauge = t.gameObject().AddComponent<TweenGauge>();
  // Throws on its first write. Eight frames follow but only one error is expected, so the tween
  // must be killed there and not tried again.
  auto broken = eng::Tween::To(
      gauge, [] { return 0.0f; }, [](float) { throw std::runtime_error("no such widget"); }, 1.0f, 1.0f);
  auto fine = Tweens::Move(t, {4, 0}, 0.5f);
  Run(1.0f);
  EXPECT_FALSE(broken->IsActive());
  EXPECT_FLOAT_EQ(t.position().x, 4.0f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no such widget"), std::string::npos);
}

TEST_F(TweenLifetimeTest, KeptTweensAreSafeAfterTheRuntimeResets) {
  auto& t = MakeTransform();
  auto tween = Tweens::Move(t, {4, 0}, 1.0f);
  auto sequence = eng::Sequence::Create()->Append(Tweens::Scale(t, 2.0f, 1.0f));
  // The objects belonged to the old runtime, so t is not used after this. The calls below only
  // have to return without harm.
  eng::Runtime::Reset();
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(sequence->IsActive());
  tween->Kill(true);
  tween->Restart();
  sequence->Kill(true);
}

TEST_F(TweenLifetimeTest, CallbackHoldingItsOwnTweenDoesNotLeak) {
  // The sanitizer's leak check fails the run if the cycle survives.
  auto& t = MakeTransform();
  auto tween = Tweens::Move(t, {4, 0}, 0.25f);
  // The tween stores a callback that holds the tween, so the two keep each other alive until the
  // callback is dropped when the tween ends. The sequence below makes the same kind of cycle.
  tween->OnComplete([tween] { (void)tween->IsActive(); });
  auto sequence = eng::Sequence::Create();
  sequence->Append(Tweens::Scale(t, 2.0f, 0.25f))->OnComplete([sequence] { (void)sequence->duration(); });
  // Twice the length of both, so each has finished and had the chance to let go of its callbacks.
  Run(0.5f);
  EXPECT_EQ(ActiveTweens(), 0);
}

}  // namespace
