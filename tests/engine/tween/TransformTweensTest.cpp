/*
 * Runs the ready-made tweens for moving, scaling, rotating, paths, shakes, fades, fills and
 * delayed calls, and reads the result back from the object. Builders and Shakes are table-driven:
 * a row holds a lambda that makes the tween and the values expected of it, and one test body plays
 * them all. The other tests build their tweens by hand. Positions are mostly checked half way with
 * a linear ease, where the expected value is simple arithmetic.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::PathProgress;
using eng::Transform;
using eng::TweenPtr;
using eng::Tweens;
using eng::Vector3;

class TransformTweensTest : public TweenFixture {
 protected:
  // A fixed seed, set again before each test, keeps the numbers drawn from the engine's random
  // source the same from run to run, whatever tests ran earlier.
  void SetUp() override {
    TweenFixture::SetUp();
    eng::Random::InitState(1234);
  }
  // Undone in the reverse order of SetUp: the random source first, then the runtime.
  void TearDown() override {
    eng::Random::ResetSource();
    TweenFixture::TearDown();
  }
};

// A child at local (1, 1) under a parent at world (10, 0), both at scale 1.
struct Rig {
  // Both objects are created as the members are initialised, so a Rig belongs inside a test body.
  // As a fixture member it would be built before SetUp resets the runtime.
  Transform& parent = TweenFixture::MakeTransform("Parent");
  Transform& child = TweenFixture::MakeTransform("Child");
  Rig() {
    parent.SetPosition({10, 0});
    child.SetParent(&parent, false);
    // Set after the parenting, so it counts in the parent's space and puts the child at world (11,
    // 1).
    child.SetLocalPosition({1, 1});
  }
};

// The half-way point is given in world space and the end in local space, so a builder that mixes
// up the two fails. Move to world (15, 5) starts at (11, 1), passes (13, 3) and ends at local (5,
// 5).
struct BuilderCase {
  // Ends up in the name of the generated test, so it must be unique in its table and made of
  // characters googletest accepts there.
  const char* name;
  std::function<TweenPtr(Transform&)> make;  // a tween of the child taking 1 s
  Vector3 worldAtHalf;                       // linear, half way
  Vector3 localAtEnd;
  Vector3 scaleAtEnd;
};

class Builders : public TransformTweensTest, public ::testing::WithParamInterface<BuilderCase> {};

TEST_P(Builders, ReachTheirEndValues) {
  const BuilderCase& c = GetParam();
  Rig rig;
  // The ease is set here rather than in the rows, so that half the time means half the way for
  // each of them. The returned pointer is dropped; the tween runs on without it.
  c.make(rig.child)->SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_VEC3_NEAR(rig.child.position(), c.worldAtHalf.x, c.worldAtHalf.y, c.worldAtHalf.z);
  Run(0.5f);
  EXPECT_VEC3_NEAR(rig.child.localPosition(), c.localAtEnd.x, c.localAtEnd.y, c.localAtEnd.z);
  EXPECT_VEC3_NEAR(rig.child.localScale(), c.scaleAtEnd.x, c.scaleAtEnd.y, c.scaleAtEnd.z);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Builders, ::testing::Values(
    BuilderCase{"Move",         [](Transform& t) { return Tweens::Move(t, {15, 5}, 1.0f); },     {13, 3}, {5, 5}, {1, 1, 1}},
    BuilderCase{"MoveX",        [](Transform& t) { return Tweens::MoveX(t, 15, 1.0f); },         {13, 1}, {5, 1}, {1, 1, 1}},
    BuilderCase{"MoveY",        [](Transform& t) { return Tweens::MoveY(t, 5, 1.0f); },          {11, 3}, {1, 5}, {1, 1, 1}},
    BuilderCase{"LocalMove",    [](Transform& t) { return Tweens::LocalMove(t, {3, 3}, 1.0f); }, {12, 2}, {3, 3}, {1, 1, 1}},
    BuilderCase{"LocalMoveX",   [](Transform& t) { return Tweens::LocalMoveX(t, 3, 1.0f); },     {12, 1}, {3, 1}, {1, 1, 1}},
    BuilderCase{"LocalMoveY",   [](Transform& t) { return Tweens::LocalMoveY(t, 3, 1.0f); },     {11, 2}, {1, 3}, {1, 1, 1}},
    BuilderCase{"Scale",        [](Transform& t) { return Tweens::Scale(t, {3, 2, 1}, 1.0f); },  {11, 1}, {1, 1}, {3, 2, 1}},
    BuilderCase{"UniformScale", [](Transform& t) { return Tweens::Scale(t, 0.0f, 1.0f); },       {11, 1}, {1, 1}, {0, 0, 0}},
    BuilderCase{"ScaleX",       [](Transform& t) { return Tweens::ScaleX(t, 3, 1.0f); },         {11, 1}, {1, 1}, {3, 1, 1}},
    BuilderCase{"ScaleY",       [](Transform& t) { return Tweens::ScaleY(t, 3, 1.0f); },         {11, 1}, {1, 1}, {1, 3, 1}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TransformTweensTest, SingleAxisMovesRunSideBySide) {
  auto& t = MakeTransform();
  // Both tweens write to the same position. Each must leave the other's axis alone, or x would not
  // be at 2 while y has already arrived at -2.
  Tweens::MoveX(t, 4, 1.0f)->SetEase(Ease::Linear);
  Tweens::MoveY(t, -2, 0.5f)->SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_VEC3_NEAR(t.position(), 2, -2, 0);
}

TEST_F(TransformTweensTest, RotateTurnsTheAngleAsANumber) {
  auto& t = MakeTransform();
  // Half of 370 degrees is 185. Taking the shortest turn, 10 degrees, would give 5.
  Tweens::LocalRotate(t, {0, 0, 370}, 1.0f)->SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(t.localEulerAngles().z, 185.0f, 1e-3f);
}

TEST_F(TransformTweensTest, PathGoesThroughEveryPointAtConstantSpeed) {
  auto& t = MakeTransform();
  std::vector<PathProgress> seen;
  std::vector<Vector3> where;
  // From (0, 0): 2 right, 2 up, 2 left; 6 units in 3 s.
  Tweens::Path(t, {{2, 0}, {2, 2}, {0, 2}}, 3.0f, [&](const PathProgress& p) {
    seen.push_back(p);
    where.push_back(t.position());
  })->SetEase(Ease::Linear);

  struct Check {
    float time;
    Vector3 position;
    // Index of the point being headed for. The starting position is not in the list, so the first
    // leg is 0.
    int waypoint;
    float segment;
    float progress;
  };
  // At 2.75 s the object has gone 5.5 of 6 units: two full legs and 1.5 of the 2 units of the
  // third, which gives leg 2, segment 0.75 and x at 0.5. At the very end the waypoint stays 2 with
  // segment 1 instead of moving on to 3.
  const Check checks[] = {{0.5f, {1, 0}, 0, 0.5f, 1.0f / 6.0f},
                          {1.5f, {2, 1}, 1, 0.5f, 0.5f},
                          {2.75f, {0.5f, 2}, 2, 0.75f, 2.75f / 3.0f},
                          {3.0f, {0, 2}, 2, 1.0f, 1.0f}};
  float now = 0.0f;
  for (const Check& c : checks) {
    Run(c.time - now);
    now = c.time;
    ASSERT_FALSE(seen.empty());
    EXPECT_VEC3_NEAR(t.position(), c.position.x, c.position.y, c.position.z);
    EXPECT_EQ(seen.back().waypoint, c.waypoint) << "at " << c.time;
    EXPECT_NEAR(seen.back().segment, c.segment, 1e-4f) << "at " << c.time;
    EXPECT_NEAR(seen.back().progress, c.progress, 1e-4f) << "at " << c.time;
    // The callback runs after the move.
    EXPECT_VEC3_NEAR(where.back(), c.position.x, c.position.y, c.position.z);
  }
  // 3 s in frames of 0.125 s.
  EXPECT_EQ(seen.size(), 24u);  // once a frame
}

TEST_F(TransformTweensTest, LocalPathUsesParentSpaceAndStartsWhereTheObjectIs) {
  Rig rig;
  // The repeated point makes a leg of no length, which must neither take time nor upset the
  // division into legs.
  Tweens::LocalPath(rig.child, {{1, 3}, {1, 3}, {3, 3}}, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.25f);
  Run(0.125f);
  rig.child.SetLocalPosition({1, 2});  // the path starts here, once the delay is over
  Run(0.125f);
  // From (1, 2) the legs are 1, 0 and 2 units long, so 1.5 units end at (1.5, 3). Measured from
  // the old start (1, 1) the path would be 4 units long and its half would end at (1, 3).
  Run(0.5f);  // half of 3 units: past the repeated point, a quarter along the last leg
  EXPECT_VEC3_NEAR(rig.child.localPosition(), 1.5f, 3, 0);
  EXPECT_VEC3_NEAR(rig.child.position(), 11.5f, 3, 0);
  Run(0.5f);
  EXPECT_VEC3_NEAR(rig.child.localPosition(), 3, 3, 0);
}

TEST_F(TransformTweensTest, PathYoyoComesBack) {
  auto& t = MakeTransform();
  int lastWaypoint = -1;
  Tweens::Path(t, {{2, 0}, {2, 2}}, 1.0f, [&](const PathProgress& p) { lastWaypoint = p.waypoint; })
      ->SetEase(Ease::Linear)
      ->SetLoops(2, LoopType::Yoyo);
  // 0.75 s into the way back leaves a quarter of the 4 units, which is 1 unit along the first leg.
  Run(1.75f);
  EXPECT_VEC3_NEAR(t.position(), 1, 0, 0);
  EXPECT_EQ(lastWaypoint, 0);
  Run(0.25f);
  EXPECT_VEC3_NEAR(t.position(), 0, 0, 0);
}

struct ShakeCase {
  const char* name;
  std::function<TweenPtr(Transform&)> make;  // 1 s of shake at strength 0.5 on x and y
  std::function<Vector3(const Transform&)> read;
  // What read returns before the shake, and must return again after it.
  Vector3 rest;
};

class Shakes : public TransformTweensTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Shakes, StayWithinStrengthAndSettleBackExactly) {
  const ShakeCase& c = GetParam();
  auto& t = MakeTransform();
  t.SetLocalPosition({3, 4, 5});
  t.SetLocalScale({2, 2, 2});
  bool moved = false;
  bool done = false;
  auto tween = c.make(t)->OnComplete([&] { done = true; });
  // Checks the bounds on each update, not just at the end. The lambda refers to locals of this
  // test, which outlive the frames run below.
  tween->OnUpdate([&] {
    const Vector3 offset = c.read(t) - c.rest;
    moved = moved || std::abs(offset.x) > 0.05f;
    // The small margin covers rounding when the offset is added to the resting value and taken off
    // again.
    EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
    EXPECT_LE(std::abs(offset.y), 0.5f + 1e-5f);
    // Nothing may touch z, so this one is compared exactly.
    EXPECT_EQ(offset.z, 0.0f);
  });
  // Finer frames than usual give 64 samples where the default would give 8. 1/64 is a power of
  // two, so the frames still add up to exactly 1 s.
  Run(1.0f, 1.0f / 64.0f);
  EXPECT_TRUE(done);
  // Without this, a shake that never moves would pass the bounds above.
  EXPECT_TRUE(moved);
  EXPECT_EQ(c.read(t), c.rest);  // exactly
}

INSTANTIATE_TEST_SUITE_P(Table, Shakes,
                         ::testing::Values(ShakeCase{"Scale",
                                                     [](Transform& t) { return Tweens::ShakeScale(t, 1.0f, 0.5f, 10); },
                                                     [](const Transform& t) { return t.localScale(); },
                                                     {2, 2, 2}},
                                           ShakeCase{"Position",
                                                     [](Transform& t) {
                                                       return Tweens::ShakePosition(t, 1.0f, {0.5f, 0.5f, 0}, 6);
                                                     },
                                                     [](const Transform& t) { return t.localPosition(); },
                                                     {3, 4, 5}},
                                           // Even a single jolt rests at both ends.
                                           ShakeCase{"OneJolt",
                                                     [](Transform& t) { return Tweens::ShakeScale(t, 1.0f, 0.5f, 1); },
                                                     [](const Transform& t) { return t.localScale(); },
                                                     {2, 2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, ShakeKilledWithCompleteRestsAtOnce) {
  auto& t = MakeTransform();
  auto shake = Tweens::ShakeScale(t, 1.0f, 0.5f);
  Run(0.25f);
  // Makes sure the shake is away from rest, or the check after the kill would prove nothing.
  EXPECT_NE(t.localScale(), Vector3::one());
  shake->Kill(true);
  EXPECT_EQ(t.localScale(), Vector3::one());
}

TEST_F(TransformTweensTest, FadeChangesAlphaOnlyAndAColourTweenCanRunAlongside) {
  auto* sprite = eng::GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
  sprite->SetColor({1, 1, 1, 1});
  auto get = [sprite] { return sprite->color(); };
  auto set = [sprite](const eng::Color& c) { sprite->SetColor(c); };
  Tweens::Fade(sprite, get, set, 0.0f, 1.0f)->SetEase(Ease::Linear);
  // A colour tween that keeps alpha at 1 would fight the fade; this one is red only.
  Tweens::Color(
      sprite, get,
      [sprite](const eng::Color& c) {
        // Alpha is read back from the sprite at the moment of writing, so the fade's value
        // survives whichever of the two tweens runs last in a frame.
        sprite->SetColor({c.r, c.g, c.b, sprite->color().a});
      },
      eng::Color{1, 0, 0, 1}, 1.0f)
      ->SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
  EXPECT_NEAR(sprite->color().g, 0.5f, 1e-4f);
  Run(0.5f);
  // Red stays at 1, green and blue go to 0, and the fade has taken alpha to 0.
  EXPECT_EQ(sprite->color(), (eng::Color{1, 0, 0, 0}));
}

TEST_F(TransformTweensTest, FadeIsBoundToItsTarget) {
  auto* sprite = eng::GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
  auto fade = Tweens::Fade(
      sprite, [sprite] { return sprite->color(); }, [sprite](const eng::Color& c) { sprite->SetColor(c); }, 0.0f, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(sprite));
  // The tween is bound to the component, yet asking for its game object finds it as well.
  EXPECT_TRUE(Tweens::IsTweening(&sprite->gameObject()));
  // Only the component goes; its object stays. The fade must stop before it calls the getter or
  // setter again, as both hold the raw pointer.
  eng::DestroyImmediate(sprite);
  Run(0.25f);
  EXPECT_FALSE(fade->IsActive());
}

TEST_F(TransformTweensTest, FillStaysInTheUnitRange) {
  auto* gauge = eng::GameObject::Create("Gauge")->AddComponent<TweenGauge>();
  gauge->fill = 0.5f;
  float highest = 0.0f;
  // The target of 4 lies outside the range, and OutBack swings past its target before settling.
  // Limiting the target alone would not do, so the highest value written is checked as well as the
  // last.
  Tweens::Fill(
      gauge, [gauge] { return gauge->fill; },
      [gauge, &highest](float v) {
        gauge->fill = v;
        highest = std::max(highest, v);
      },
      4.0f, 1.0f)
      ->SetEase(Ease::OutBack);
  Run(1.0f);
  EXPECT_FLOAT_EQ(gauge->fill, 1.0f);
  EXPECT_FLOAT_EQ(highest, 1.0f);
}

TEST_F(TransformTweensTest, DelayedCallFiresOnceAfterItsDelay) {
  int calls = 0;
  auto call = Tweens::DelayedCall(0.5f, [&] { ++calls; });
  // Three frames, one short of the delay.
  Run(0.375f);
  EXPECT_EQ(calls, 0);
  Run(0.125f);
  EXPECT_EQ(calls, 1);
  Run(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(call->IsActive());
}

TEST_F(TransformTweensTest, UnscaledDelayedCallIgnoresTimeScale) {
  eng::Time::SetTimeScale(0.0f);
  int calls = 0;
  Tweens::DelayedCall(0.25f, [&] { ++calls; })->SetUpdate(true);
  // Adds 10 so that the total tells which call fired: 1 means only the unscaled one, 10 or 11
  // would show that the scaled one ran.
  Tweens::DelayedCall(0.25f, [&] { calls += 10; });
  Run(0.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TransformTweensTest, PopUpAndBackBuiltFromASequence) {
  // How the game pops a button: up and back in a sequence of two scales.
  auto& t = MakeTransform();
  bool done = false;
  // Each half lasts a single frame, and the checks fall on the ends, so the ease has no effect on
  // them. The second scale starts from the 1.25 that the first one reached.
  eng::Sequence::Create()
      ->Append(Tweens::Scale(t, 1.25f, 0.125f))
      ->Append(Tweens::Scale(t, 1.0f, 0.125f))
      ->OnComplete([&] { done = true; });
  Run(0.125f);
  EXPECT_VEC3_NEAR(t.localScale(), 1.25f, 1.25f, 1.25f);
  Run(0.125f);
  EXPECT_VEC3_NEAR(t.localScale(), 1, 1, 1);
  EXPECT_TRUE(done);
}

}  // namespace
