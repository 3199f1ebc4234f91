/*
 * Checks how rigid bodies move and how they stay in step with their transforms. Tests build boxes
 * with the fixture, where a final true gives the box a Rigidbody2D and its absence leaves a static
 * collider, then advance fixed steps and compare positions and velocities with values worked out
 * by hand. One step is 0.02 seconds, so 50 steps make one second. Tests that need undisturbed
 * motion switch gravity off first.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>

namespace zs::test::physics {

namespace {

using eng::GameObject;
using eng::Rigidbody2D;
using eng::Vector2;
using eng::Vector3;

constexpr float DT = eng::Time::FIXED_DELTA_TIME;

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, FallingBoxComesToRestOnTheFloorAndSleeps) {
  MakeBox("Floor", {0.0f, 0.0f}, {10.0f, 1.0f});
  GameObject* box = MakeBox("Box", {0.0f, 5.0f}, {1.0f, 1.0f}, true);
  auto* rb = box->GetComponent<Rigidbody2D>();

  // Velocity is updated before position, so step k moves the box by k g dt². For ten steps the
  // factors add up to 55, and 9.81 * 0.0004 * 55 is about 0.216, which puts the box near 4.784,
  // still well above the floor.
  Steps(10);
  // Free fall with the solver's integration: y = y0 - g dt² n(n+1)/2.
  EXPECT_NEAR(box->transform().position().y, 5.0f - 9.81f * DT * DT * 55.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, -9.81f * DT * 10.0f, 1e-3f);
  EXPECT_FLOAT_EQ(box->transform().position().y, rb->position().y);

  // That makes 150 steps, or 3 seconds. The fall of 4 units takes about 0.9 seconds, and the rest
  // is time to settle and fall asleep.
  Steps(140);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.03f);  // floor top 0.5 + half the box
  EXPECT_NEAR(box->transform().position().x, 0.0f, 1e-3f);
  EXPECT_NEAR(box->transform().eulerAngles().z, 0.0f, 0.1f);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
  EXPECT_TRUE(rb->IsSleeping());

  // Waking and sleeping by hand take effect at once, with no step between.
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(BodyTest, GravityIsSettableAndScaledPerBody) {
  EXPECT_EQ(eng::Physics2D::gravity(), (Vector2{0.0f, -9.81f}));
  GameObject* still = MakeBox("Still", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
  GameObject* heavy = MakeBox("Heavy", {5.0f, 0.0f}, {1.0f, 1.0f}, true);
  still->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  heavy->GetComponent<Rigidbody2D>()->SetGravityScale(2.0f);

  Steps(10);
  EXPECT_FLOAT_EQ(still->transform().position().y, 0.0f);
  EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity().y, -2.0f * 9.81f * DT * 10.0f, 1e-3f);

  eng::Physics2D::SetGravity({1.0f, 0.0f});
  // The fall so far is wiped out, so the next ten steps start from rest: 2 * 1 * 0.02 * 10 gives
  // 0.4 along x, and y shows that the old gravity is gone.
  heavy->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
  Steps(10);
  EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity().x, 2.0f * DT * 10.0f, 1e-4f);
  EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 1e-6f);
}

TEST_F(BodyTest, ImpulseAndForceDependOnTheSetMassNotTheColliderSize) {
  eng::Physics2D::SetGravity({0.0f, 0.0f});
  GameObject* big = MakeBox("Big", {0.0f, 0.0f}, {3.0f, 3.0f}, true);
  auto* rb = big->GetComponent<Rigidbody2D>();
  // The box covers 9 square units, but the mass set here is what counts: an impulse of 4 on 2 kg
  // gives a velocity of 2. It is read before any step, so an impulse acts immediately.
  rb->SetMass(2.0f);
  Steps(1);
  rb->AddForce({4.0f, 0.0f}, eng::ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);
  // One second at velocity 2, with nothing slowing the body, ends at x = 2.
  Steps(50);
  EXPECT_NEAR(big->transform().position().x, 2.0f, 1e-3f);

  rb->SetVelocity({0.0f, 0.0f});
  rb->AddForce({0.0f, 10.0f});  // one step of 10 N on 2 kg
  // 10 N on 2 kg is an acceleration of 5, so one step adds 0.1. The same value after the second
  // step shows that the force was cleared in between.
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, 5.0f * DT, 1e-5f);
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, 5.0f * DT, 1e-5f) << "a force lasts one step";

  // A negative mass is refused: the old value stays and an error is logged.
  rb->SetMass(-1.0f);
  EXPECT_FLOAT_EQ(rb->mass(), 2.0f);
  EXPECT_TRUE(log().Contains(eng::LogType::Error, "mass"));
}

TEST_F(BodyTest, AngularVelocityIsInDegreesPerSecond) {
  eng::Physics2D::SetGravity({0.0f, 0.0f});
  GameObject* box = MakeBox("Spinner", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
  auto* rb = box->GetComponent<Rigidbody2D>();
  // Drag would slow the spin. Without it, 50 steps at 90 degrees per second make exactly a quarter
  // turn.
  rb->SetAngularDrag(0.0f);
  rb->SetAngularVelocity(90.0f);
  EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
  Steps(50);
  EXPECT_NEAR(box->transform().eulerAngles().z, 90.0f, 0.01f);
  EXPECT_NEAR(rb->rotation(), 90.0f, 0.01f);

  // An angular impulse of I rad/s: a 1 kg unit box has I = 1/6.
  rb->SetAngularVelocity(0.0f);
  // For a box, I = m (w² + h²) / 12, here 2 / 12. An impulse of the same size gives 1 radian per
  // second, or 57.29578 degrees.
  rb->AddTorque(1.0f / 6.0f, eng::ForceMode2D::Impulse);
  EXPECT_NEAR(rb->angularVelocity(), 57.29578f, 0.01f);
}

TEST_F(BodyTest, FrozenRotationAndAxesHold) {
  eng::Physics2D::SetGravity({0.0f, 0.0f});
  GameObject* box = MakeBox("Frozen", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetFreezeRotation(true);
  rb->AddTorque(1.0f, eng::ForceMode2D::Impulse);
  Steps(10);
  EXPECT_FLOAT_EQ(box->transform().eulerAngles().z, 0.0f);

  // Gravity comes back so that the free axis can be seen to move: ten steps drop the box by about
  // 0.216, past the -0.1 asked for, while x holds.
  eng::Physics2D::SetGravity({0.0f, -9.81f});
  rb->SetConstraints(eng::RigidbodyConstraints2D::FreezePositionX | eng::RigidbodyConstraints2D::FreezeRotation);
  rb->SetVelocity({3.0f, 0.0f});
  Steps(10);
  EXPECT_FLOAT_EQ(box->transform().position().x, 0.0f);
  EXPECT_LT(box->transform().position().y, -0.1f);
  // The velocity given along the frozen axis is dropped as well, not just kept from moving the
  // box.
  EXPECT_FLOAT_EQ(rb->velocity().x, 0.0f);
}

TEST_F(BodyTest, KinematicMovesByVelocityOnlyAndStaticNeverMoves) {
  GameObject* lift = MakeBox("Lift", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
  auto* kinematic = lift->GetComponent<Rigidbody2D>();
  // Gravity is still on in this test, so the unchanged height below shows that a kinematic body
  // ignores it.
  kinematic->SetBodyType(eng::RigidbodyType2D::Kinematic);
  kinematic->SetVelocity({1.0f, 0.0f});
  GameObject* post = MakeBox("Post", {5.0f, 0.0f}, {1.0f, 1.0f}, true);
  auto* fixed = post->GetComponent<Rigidbody2D>();
  fixed->SetBodyType(eng::RigidbodyType2D::Static);
  // Neither the velocity nor the impulse may have any effect on a static body, and its velocity
  // reads zero afterwards.
  fixed->SetVelocity({1.0f, 0.0f});
  fixed->AddForce({0.0f, 100.0f}, eng::ForceMode2D::Impulse);

  Steps(50);
  EXPECT_NEAR(lift->transform().position().x, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(lift->transform().position().y, 0.0f);
  EXPECT_EQ(post->transform().position(), (Vector3{5.0f, 0.0f, 0.0f}));
  EXPECT_EQ(fixed->velocity(), (Vector2{0.0f, 0.0f}));
}

TEST_F(BodyTest, BodyNotSimulatedStaysPutAndIsNotFound) {
  GameObject* box = MakeBox("Ghost", {0.0f, 5.0f}, {1.0f, 1.0f}, true);
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetSimulated(false);
  Steps(10);
  EXPECT_FLOAT_EQ(box->transform().position().y, 5.0f);
  // A body that is not simulated is missing from the queries too: the ray passes through the spot
  // where the box stands.
  EXPECT_FALSE(eng::Physics2D::Raycast({-5.0f, 5.0f}, {1.0f, 0.0f}));
  EXPECT_EQ(eng::Physics2D::OverlapPoint({0.0f, 5.0f}), nullptr);

  rb->SetSimulated(true);
  // The ray hits before any step has run, so switching simulation on puts the collider back into
  // the queries at once.
  EXPECT_TRUE(eng::Physics2D::Raycast({-5.0f, 5.0f}, {1.0f, 0.0f}));
  Steps(10);
  EXPECT_LT(box->transform().position().y, 5.0f);
}

TEST_F(BodyTest, ColliderOnAChildRidesOnTheParentsBody) {
  MakeBox("Floor", {0.0f, 0.0f}, {20.0f, 1.0f});
  GameObject* actor = GameObject::Create("Actor");
  actor->transform().SetPosition({0.0f, 5.0f});
  auto* rb = actor->AddComponent<Rigidbody2D>();
  // The only collider sits 2 units to the side, so the actor would tip over on landing if it were
  // free to turn.
  rb->SetFreezeRotation(true);
  GameObject* feet = GameObject::Create("Feet", &actor->transform());
  feet->transform().SetLocalPosition({2.0f, 0.0f});
  auto* collider = feet->AddComponent<eng::BoxCollider2D>();

  EXPECT_EQ(collider->attachedRigidbody(), rb);
  Steps(150);
  // The child's box rests on the floor, and the parent carries it there.
  EXPECT_NEAR(actor->transform().position().y, 1.0f, 0.03f);
  EXPECT_NEAR(feet->transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(feet->transform().position().y, actor->transform().position().y, 1e-5f);
  eng::RaycastHit2D hit = eng::Physics2D::Raycast({2.0f, 3.0f}, {0.0f, -1.0f}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider(), collider);
  EXPECT_EQ(hit.rigidbody(), rb);
  // The hit names the object that owns the body, not the child that holds the collider.
  EXPECT_EQ(hit.gameObject(), actor);
}

TEST_F(BodyTest, RigidbodyDisabledLeavesItsCollidersAsStaticBodies) {
  MakeBox("Floor", {0.0f, 0.0f}, {10.0f, 1.0f});
  GameObject* box = MakeBox("Box", {0.0f, 5.0f}, {1.0f, 1.0f}, true);
  auto* rb = box->GetComponent<Rigidbody2D>();
  Steps(5);
  // Without its body the collider stops falling but stays in the world as a static one. It reports
  // no attached body, yet a point query still finds it at the height where it stopped.
  rb->SetEnabled(false);
  const float y = box->transform().position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(box->transform().position().y, y);
  EXPECT_EQ(box->GetComponent<eng::BoxCollider2D>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(eng::Physics2D::OverlapPoint({0.0f, y}), box->GetComponent<eng::BoxCollider2D>());

  // Switching the body on again takes the collider back. Falling from rest for ten steps covers
  // about 0.216, more than the 0.1 asked for.
  rb->SetEnabled(true);
  Steps(10);
  EXPECT_LT(box->transform().position().y, y - 0.1f);
}

TEST_F(BodyTest, TransformMovedByCodeTeleportsTheBodyBeforeTheStep) {
  eng::Physics2D::SetGravity({0.0f, 0.0f});
  GameObject* box = MakeBox("Box", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetVelocity({1.0f, 0.0f});
  Steps(10);
  box->transform().SetPosition({10.0f, 3.0f, 7.0f});
  box->transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
  Steps(1);
  // The step takes over the new place first and then moves the body by one step of its velocity:
  // 10 + 1 * 0.02 = 10.02.
  EXPECT_NEAR(rb->position().x, 10.0f + DT, 1e-4f);
  EXPECT_NEAR(rb->position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";
  EXPECT_FLOAT_EQ(box->transform().position().z, 7.0f) << "depth is the transform's own";

  // A static collider moved by code is met at its new place.
  GameObject* wall = MakeBox("Wall", {0.0f, 0.0f}, {1.0f, 5.0f});
  // One step with the wall at the origin comes first, so the move that follows is a change to a
  // collider already in the world.
  Steps(1);
  wall->transform().SetPosition({20.0f, 3.0f});
  Steps(1);
  eng::RaycastHit2D hit = eng::Physics2D::Raycast({15.0f, 3.0f}, {1.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider()->gameObject().name(), "Wall");
  // The wall is 1 wide and centred at 20, so the ray from the left meets its face at 19.5.
  EXPECT_NEAR(hit.point.x, 19.5f, 1e-4f);
}

// Counts fixed updates, which tells a step that did not run from a body that merely stood still.
class Ticker final : public eng::Component {
 public:
  int fixedUpdates = 0;

 protected:
  void FixedUpdate() override { ++fixedUpdates; }
};

TEST_F(BodyTest, TimeScaleZeroStopsTheStepAndHalfSpeedHalvesIt) {
  GameObject* box = MakeBox("Box", {0.0f, 5.0f}, {1.0f, 1.0f}, true);
  auto* ticker = box->AddComponent<Ticker>();
  Steps(1);
  const float y = box->transform().position().y;
  const int ticks = ticker->fixedUpdates;

  eng::Time::SetTimeScale(0.0f);
  // Time still advances by thirty steps' worth, but scaled to zero it never adds up to a fixed
  // step.
  Steps(30);
  EXPECT_FLOAT_EQ(box->transform().position().y, y);
  EXPECT_EQ(ticker->fixedUpdates, ticks);

  eng::Time::SetTimeScale(0.5f);
  // Twenty steps' worth of time at half speed makes ten fixed updates.
  Steps(20);
  EXPECT_EQ(ticker->fixedUpdates, ticks + 10);
  EXPECT_LT(box->transform().position().y, y);
}

}  // namespace

}  // namespace zs::test::physics
