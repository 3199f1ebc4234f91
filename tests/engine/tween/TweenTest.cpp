/*
 * Checks how tweens change a value over time by stepping the engine's runtime and comparing the
 * value with figures worked out by hand. A test makes a target, starts a tween through chained
 * setters, runs frames and reads the target back. Curves, loops and time scales come from
 * parameter tables. The other tests follow a tween through delay, pause, completion and restart,
 * and through being made in the middle of a frame.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tweens;
using eng::Vector3;

class TweenTest : public TweenFixture {};

struct Sample {
  float time;  // seconds since the tween was made
  float x;
};

// Runs the frames up to each sample time in turn and checks x there.
void ExpectSamples(const eng::Transform& t, const std::vector<Sample>& samples, float dt = TweenFixture::DT) {
  // Elapsed time carries over from one sample to the next, so the samples must be in rising order;
  // nothing here can step back.
  float now = 0.0f;
  for (const Sample& s : samples) {
    // Stopping within half a step of the sample keeps rounding in the summed time from adding or
    // dropping a frame. With dt 0.125 and a sample at 0.125, the first check is 0.0625 < 0.125 and
    // steps, the second is 0.1875 < 0.125 and stops.
    for (; now + dt / 2 < s.time; now += dt) eng::Runtime::instance().Step(dt);
    EXPECT_NEAR(t.position().x, s.x, 1e-4f) << "at " << s.time << " s";
  }
}

TEST_F(TweenTest, LinearMoveIsProportionalToTime) {
  auto& t = MakeTransform();
  t.SetPosition({0, 5});
  auto tween = Tweens::Move(t, {8, 5}, 1.0f)->SetEase(Ease::Linear);
  // A distance of 8 in 1 s gives 8 * 0.125 = 1 at the first sample. The one at 1.5 s shows that x
  // rests at the end once the tween is over.
  ExpectSamples(t, {{0.125f, 1}, {0.5f, 4}, {0.875f, 7}, {1.0f, 8}, {1.5f, 8}});
  EXPECT_FLOAT_EQ(t.position().y, 5.0f);
  EXPECT_FALSE(tween->IsActive());
}

struct EasedMoveCase {
  Ease ease;
  float xAtHalf;  // of a move from 0 to 8
};

class EasedMove : public TweenFixture, public ::testing::WithParamInterface<EasedMoveCase> {};

TEST_P(EasedMove, FollowsItsCurve) {
  auto& t = MakeTransform();
  Tweens::Move(t, {8, 0}, 1.0f)->SetEase(GetParam().ease);
  Run(0.5f);
  EXPECT_NEAR(t.position().x, GetParam().xAtHalf, 1e-3f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(t.position().x, 8.0f);
}

// At half time over a distance of 8, InQuad gives 0.5 * 0.5 * 8 = 2 and InCubic 0.125 * 8 = 1. The
// Out curves mirror them: 8 - 2 = 6 and 8 - 1 = 7. OutBack stands near 8.7 and must still come
// back to 8.
INSTANTIATE_TEST_SUITE_P(Table, EasedMove,
                         ::testing::Values(EasedMoveCase{Ease::InQuad, 2.0f}, EasedMoveCase{Ease::OutQuad, 6.0f},
                                           EasedMoveCase{Ease::InCubic, 1.0f}, EasedMoveCase{Ease::OutCubic, 7.0f},
                                           // Overshoots the end half way.
                                           EasedMoveCase{Ease::OutBack, 8.0f * 1.0876975f}));

TEST_F(TweenTest, NewTweensEaseOutQuadUnlessTold) {
  auto& t = MakeTransform();
  auto tween = Tweens::Move(t, {8, 0}, 1.0f);
  EXPECT_EQ(tween->ease(), Ease::OutQuad);
  Run(0.5f);
  EXPECT_NEAR(t.position().x, 6.0f, 1e-4f);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
  auto& t = MakeTransform();
  int updates = 0;
  Tweens::Move(t, {10, 0}, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnUpdate([&] { ++updates; });
  Run(0.25f);
  EXPECT_EQ(updates, 0);
  t.SetPosition({2, 0});  // moved by someone else while the tween waits
  Run(0.25f);
  EXPECT_FLOAT_EQ(t.position().x, 2.0f);
  Run(0.5f);
  EXPECT_NEAR(t.position().x, 6.0f, 1e-4f);  // half way from 2, not from 0
  Run(0.5f);
  EXPECT_FLOAT_EQ(t.position().x, 10.0f);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<Sample> samples;  // of a linear move from 0 to 4 taking 1 s a loop
  bool activeAtEnd;
};

class Loops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, RunTheirCourse) {
  const LoopCase& c = GetParam();
  auto& t = MakeTransform();
  int completions = 0;
  auto tween = Tweens::Move(t, {4, 0}, 1.0f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnComplete([&] {
    ++completions;
  });
  ExpectSamples(t, c.samples);
  EXPECT_EQ(tween->IsActive(), c.activeAtEnd);
  EXPECT_EQ(completions, c.activeAtEnd ? 0 : 1);
}

// Restart begins a new loop at 0, so 1.25 s is a quarter into the second loop and x is 1. Yoyo
// runs its even loops backwards, so the same moment gives 4 - 1 = 3. A yoyo therefore ends at 0
// after an even number of loops and at 4 after an odd one. A count of -1 has no last loop, so the
// tween stays active and does not complete.
INSTANTIATE_TEST_SUITE_P(
    Table, Loops,
    ::testing::Values(LoopCase{"Restart",
                               3,
                               LoopType::Restart,
                               {{0.5f, 2}, {1.25f, 1}, {2.5f, 2}, {2.875f, 3.5f}, {3.0f, 4}, {3.5f, 4}},
                               false},
                      LoopCase{
                          "Yoyo", 2, LoopType::Yoyo, {{0.5f, 2}, {1.25f, 3}, {1.75f, 1}, {2.0f, 0}, {2.5f, 0}}, false},
                      LoopCase{"YoyoOdd", 3, LoopType::Yoyo, {{1.5f, 2}, {2.25f, 1}, {3.0f, 4}}, false},
                      LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, {{2.5f, 2}, {3.25f, 3}, {10.0f, 0}}, true},
                      LoopCase{"EndlessRestart", -1, LoopType::Restart, {{0.5f, 2}, {9.25f, 1}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both loops together last 0.25 s, so one step of 1/3 s passes both ends at once. The time left
// over must not cause a second completion, and the yoyo must finish back at 0.
TEST_F(TweenTest, LoopsCompleteOnceAfterTheLastLoopEvenInOneLongFrame) {
  auto& t = MakeTransform();
  int completions = 0;
  Tweens::Move(t, {4, 0}, 0.125f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo)->OnComplete([&] {
    ++completions;
  });
  eng::Runtime::instance().Step(1.0f / 3.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(t.position().x, 0.0f);
}

struct TimeScaleCase {
  float timeScale;
  bool unscaled;
  float xAfterHalfASecond;  // of a linear move from 0 to 4 over 1 s
};

class TimeBase : public TweenFixture, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TimeBase, ScaledTweensFollowTimeScaleUnscaledOnesDoNot) {
  const TimeScaleCase& c = GetParam();
  eng::Time::SetTimeScale(c.timeScale);
  auto& t = MakeTransform();
  Tweens::Move(t, {4, 0}, 1.0f)->SetEase(Ease::Linear)->SetUpdate(c.unscaled);
  Run(0.5f);
  EXPECT_NEAR(t.position().x, c.xAfterHalfASecond, 1e-4f);
}

// Half a second at scale 0.5 is 0.25 s of scaled time, so x is 4 * 0.25 = 1. An unscaled tween
// counts the full half second and reaches 2, even at scale 0.
INSTANTIATE_TEST_SUITE_P(Table, TimeBase,
                         ::testing::Values(TimeScaleCase{0.0f, false, 0.0f}, TimeScaleCase{0.0f, true, 2.0f},
                                           TimeScaleCase{0.5f, false, 1.0f}, TimeScaleCase{0.5f, true, 2.0f},
                                           TimeScaleCase{1.0f, false, 2.0f}));

TEST_F(TweenTest, ScaledTweenResumesWhenTimeScaleComesBack) {
  auto& t = MakeTransform();
  auto tween = Tweens::Move(t, {4, 0}, 1.0f)->SetEase(Ease::Linear);
  Run(0.25f);
  eng::Time::SetTimeScale(0.0f);
  Run(2.0f);
  EXPECT_FLOAT_EQ(t.position().x, 1.0f);
  // A time scale of 0 holds the value but, unlike Pause, leaves the tween playing.
  EXPECT_TRUE(tween->IsPlaying());
  eng::Time::SetTimeScale(1.0f);
  Run(0.75f);
  EXPECT_FLOAT_EQ(t.position().x, 4.0f);
}

TEST_F(TweenTest, PauseHoldsTheClockAndPlayResumesIt) {
  auto& t = MakeTransform();
  auto tween = Tweens::Move(t, {4, 0}, 1.0f)->SetEase(Ease::Linear);
  Run(0.25f);
  tween->Pause();
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_TRUE(tween->IsActive());
  Run(1.0f);
  EXPECT_FLOAT_EQ(t.position().x, 1.0f);
  // The second spent paused is not caught up: x goes on from 1 to 2 rather than jumping to the
  // end.
  tween->Play();
  Run(0.25f);
  EXPECT_FLOAT_EQ(t.position().x, 2.0f);
}

TEST_F(TweenTest, OnUpdateFiresEveryFrameOfTheRunAndOnCompleteOnceAtTheEnd) {
  auto& t = MakeTransform();
  std::vector<std::string> events;
  Tweens::Move(t, {4, 0}, 0.5f)->OnUpdate([&] { events.push_back("update"); })->OnComplete([&] {
    events.push_back("complete x=" + std::to_string(static_cast<int>(t.position().x)));
  });
  Run(1.0f);
  // Four updates in 0.5 s mean frames of 0.125 s. The last frame sends its update before the
  // completion, and x is already 4 when the completion callback reads it. The other half second of
  // the run adds no events.
  const std::vector<std::string> expected{"update", "update", "update", "update", "complete x=4"};
  EXPECT_EQ(events, expected);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysForRestart) {
  auto& t = MakeTransform();
  int completions = 0;
  auto tween =
      Tweens::Move(t, {4, 0}, 0.5f)->SetEase(Ease::Linear)->SetAutoKill(false)->OnComplete([&] { ++completions; });
  Run(1.0f);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_EQ(completions, 1);

  // Restart writes the start value back at once, before another frame runs, and OnComplete can
  // fire again.
  tween->Restart();
  EXPECT_FLOAT_EQ(t.position().x, 0.0f);  // back to where it started
  Run(0.25f);
  EXPECT_FLOAT_EQ(t.position().x, 2.0f);
  Run(0.25f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, RestartWaitsOutTheDelayAgainWithoutUpdates) {
  auto& t = MakeTransform();
  int updates = 0;
  auto tween = Tweens::Move(t, {4, 0}, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.25f)->OnUpdate([&] { ++updates; });
  Run(0.5f);
  tween->Restart();
  updates = 0;
  Run(0.125f);
  EXPECT_EQ(updates, 0);
  EXPECT_FLOAT_EQ(t.position().x, 0.0f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(t.position().x, 1.0f);  // 0.125 s past the delay
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheFirstFrame) {
  auto& t = MakeTransform();
  bool done = false;
  Tweens::Scale(t, 3.0f, 0.0f)->OnComplete([&] { done = true; });
  eng::Runtime::instance().Step(DT);
  EXPECT_VEC3_NEAR(t.localScale(), 3, 3, 3);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, GenericTweensReachAnyComponentValue) {
  auto* gauge = eng::GameObject::Create("Gauge")->AddComponent<TweenGauge>();
  // The getter supplies the start value and the setter receives the blended one. With fill
  // starting at 0, a quarter of the time gives 0.25.
  eng::Tween::To(
      gauge, [gauge] { return gauge->fill; }, [gauge](float v) { gauge->fill = v; }, 1.0f, 1.0f)
      ->SetEase(Ease::Linear);
  eng::Tween::To(
      gauge, [gauge] { return gauge->tint; }, [gauge](const eng::Color& c) { gauge->tint = c; }, eng::Color{0, 0, 1, 0},
      1.0f)
      ->SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_FLOAT_EQ(gauge->fill, 0.25f);
  EXPECT_FLOAT_EQ(gauge->tint.r, 0.75f);
  EXPECT_FLOAT_EQ(gauge->tint.b, 1.0f);
  EXPECT_FLOAT_EQ(gauge->tint.a, 0.75f);
}

TEST_F(TweenTest, ColourStaysInRangeUnderAnOvershootingEase) {
  auto* gauge = eng::GameObject::Create("Gauge")->AddComponent<TweenGauge>();
  gauge->tint = eng::Color{0.5f, 0.5f, 0.5f, 0.5f};
  // Unclamped, the overshoot would take red to about 0.5 + 0.5 * 1.088 = 1.04. The peak has to be
  // gathered during the run, because the end value alone would not show it.
  float highest = 0.0f;
  eng::Tween::To(
      gauge, [gauge] { return gauge->tint; }, [gauge](const eng::Color& c) { gauge->tint = c; }, eng::Color::white(),
      1.0f)
      ->SetEase(Ease::OutBack)
      ->OnUpdate([&] { highest = std::max(highest, gauge->tint.r); });
  Run(1.0f);
  EXPECT_FLOAT_EQ(highest, 1.0f);
  EXPECT_EQ(gauge->tint, eng::Color::white());
}

TEST_F(TweenTest, TweenMadeInUpdateMovesInTheSameFrame) {
  struct Starter : eng::Component {
    bool made = false;
    void Update() override {
      if (made) return;
      made = true;
      Tweens::LocalMove(transform(), {4, 0}, 1.0f)->SetEase(Ease::Linear);
    }
  };
  auto* starter = eng::GameObject::Create("Starter")->AddComponent<Starter>();
  // The whole step counts for the tween made within it: 4 * 0.25 = 1. If tweens advanced before
  // component updates, x would still be 0 here.
  eng::Runtime::instance().Step(0.25f);
  EXPECT_FLOAT_EQ(starter->transform().localPosition().x, 1.0f);
}

}  // namespace
