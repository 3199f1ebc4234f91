/*
 * Exercises contact and trigger callbacks by building small scenes, running fixed steps and
 * reading what the probes on each object recorded. The fixture offers two ready scenes, a ball
 * crossing a trigger zone and a box landing on a floor; a test that uses one calls it first,
 * because the object and probe pointers are null until then. The test then changes the scene from
 * outside or from a probe's action and compares hook names, order and counts. Checks made before
 * another step runs tell immediate delivery apart from delivery at the next step.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <stdexcept>

namespace zs::test::physics {

namespace {

using eng::GameObject;
using eng::Rigidbody2D;
using eng::Vector2;
using Strings = std::vector<std::string>;

class ContactTest : public PhysicsTest {
 protected:
  // A ball rolling at 5 units/s through a 2 x 2 trigger zone at the origin,
  // gravity off: it enters after about 17 steps and leaves after about 43.
  void RollThroughZone() {
    // Without gravity the ball keeps y at 0 and its speed at 5, so its position follows from the
    // step count: 25 steps of 0.02 s take it from x = -3 to -0.5, inside the zone, and 60 steps
    // take it to 3, past it.
    eng::Physics2D::SetGravity({0.0f, 0.0f});
    zone = MakeZone("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    zoneProbe = zone->AddComponent<ContactProbe>();
    ball = MakeCircle("Ball", {-3.0f, 0.0f}, 0.25f, true);
    ballProbe = ball->AddComponent<ContactProbe>();
    ball->GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
  }

  // Drops a box onto a floor and lets it settle.
  void LandOnFloor() {
    floor = MakeBox("Floor", {0.0f, 0.0f}, {10.0f, 1.0f});
    floorProbe = floor->AddComponent<ContactProbe>();
    box = MakeBox("Box", {0.0f, 1.5f}, {1.0f, 1.0f}, true);
    boxProbe = box->AddComponent<ContactProbe>();
    // The box's underside starts at y = 1.0 and the floor's top is at 0.5. Falling 0.5 under the
    // default gravity takes about 0.32 s or 16 steps, so 40 steps cover the landing and a run of
    // stays, with the box's centre at rest near y = 1.0.
    Steps(40);
  }

  GameObject* zone = nullptr;
  GameObject* ball = nullptr;
  GameObject* floor = nullptr;
  GameObject* box = nullptr;
  ContactProbe* zoneProbe = nullptr;
  ContactProbe* ballProbe = nullptr;
  ContactProbe* floorProbe = nullptr;
  ContactProbe* boxProbe = nullptr;
};

// Enter once, stays while inside, exit once, on both sides.
void ExpectEnterStaysExit(const ContactProbe& probe, const std::string& other) {
  const Strings names = probe.Names();
  // An ASSERT returns from this helper alone, not from the calling test. It guards front() and
  // back() against an empty list and makes sure that at least one stay lies between enter and
  // exit.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names.front(), "TriggerEnter:" + other);
  EXPECT_EQ(names.back(), "TriggerExit:" + other);
  // Writing the bound as i + 1 < size leaves out the final exit without subtracting from an
  // unsigned size.
  for (size_t i = 1; i + 1 < names.size(); ++i) EXPECT_EQ(names[i], "TriggerStay:" + other) << i;
}

TEST_F(ContactTest, TriggerEnterStayExitInOrderOnBothSidesAfterTheStep) {
  RollThroughZone();
  Steps(60);
  ExpectEnterStaysExit(*zoneProbe, "Ball");
  ExpectEnterStaysExit(*ballProbe, "Zone");
  // Overlap lasts (2 + 0.5) / 5 = 0.5 s: enter, about 24 stays, exit.
  EXPECT_NEAR(zoneProbe->Count("TriggerStay:Ball"), 24, 2);
  EXPECT_EQ(zoneProbe->seen.size(), ballProbe->seen.size());
  // The probe samples the flag while the hook runs, so this shows that delivery still counts as
  // part of the fixed step.
  for (const ContactProbe::Seen& s : ballProbe->seen) EXPECT_TRUE(s.inFixedStep) << s.what;
}

TEST_F(ContactTest, EventsComeAfterTheStepWithTransformsWrittenBack) {
  RollThroughZone();
  bool checked = false;
  // The action captures a local by reference, which works because it runs inside Steps below,
  // while that local is alive.
  ballProbe->action = [&](ContactProbe& self, const std::string& what) {
    if (what != "TriggerEnter:Zone") return;
    auto* rb = self.GetComponent<Rigidbody2D>();
    // Equal positions here mean the body's new pose had already been copied to the transform when
    // the hook ran.
    EXPECT_FLOAT_EQ(self.transform().position().x, rb->position().x);
    // The world is free again: bodies can be made and destroyed from a hook.
    GameObject* extra = MakeBox("Extra", {0.0f, 10.0f}, {1.0f, 1.0f}, true);
    eng::DestroyImmediate(extra);
    checked = true;
  };
  Steps(25);
  // Expectations inside the action prove nothing if the hook does not fire, so the flag confirms
  // that they ran.
  EXPECT_TRUE(checked);
}

TEST_F(ContactTest, CollisionReportsTheOtherSideAndNormalsTowardsTheReceiver) {
  LandOnFloor();
  ASSERT_GE(boxProbe->seen.size(), 2u);
  // These references point into the probe's vector, which may reallocate when another event is
  // recorded. They must not be used after the later Steps call.
  const ContactProbe::Seen& enter = boxProbe->seen.front();
  EXPECT_EQ(enter.what, "CollisionEnter:Floor");
  const eng::Collision2D& c = enter.collision;
  // collider() is the side that was hit and otherCollider() is the receiver's own, so each
  // participant sees the pair from its own end.
  EXPECT_EQ(c.collider(), floor->GetComponent<eng::BoxCollider2D>());
  EXPECT_EQ(c.otherCollider(), box->GetComponent<eng::BoxCollider2D>());
  // The floor was made without a Rigidbody2D, so its side of the collision has no body to report,
  // while gameObject() still names it.
  EXPECT_EQ(c.rigidbody(), nullptr);
  EXPECT_EQ(c.otherRigidbody(), box->GetComponent<Rigidbody2D>());
  EXPECT_EQ(c.gameObject(), floor);
  ASSERT_GT(c.contactCount(), 0);
  // The normal points at the receiver: up for the box resting on the floor, and down in the
  // floor's own record further on. The contact point lies near the floor's top face, 0 + 1 / 2 =
  // 0.5.
  EXPECT_NEAR(c.GetContact(0).normal.x, 0.0f, 1e-4f);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(c.GetContact(0).point.y, 0.5f, 0.05f);
  EXPECT_GT(c.relativeVelocity().y, 0.5f) << "the floor comes up at the falling box";

  ASSERT_FALSE(floorProbe->seen.empty());
  const eng::Collision2D& f = floorProbe->seen.front().collision;
  EXPECT_EQ(floorProbe->seen.front().what, "CollisionEnter:Box");
  EXPECT_EQ(f.gameObject(), box);
  EXPECT_EQ(f.rigidbody(), box->GetComponent<Rigidbody2D>());
  ASSERT_GT(f.contactCount(), 0);
  EXPECT_NEAR(f.GetContact(0).normal.y, -1.0f, 1e-4f);

  // The box must stay in touch after landing. A bounce would put an exit or a second enter into
  // the list and fail here.
  for (size_t i = 1; i < boxProbe->seen.size(); ++i) EXPECT_EQ(boxProbe->seen[i].what, "CollisionStay:Floor");
  EXPECT_GT(boxProbe->seen.back().collision.contactCount(), 0);

  // The upward impulse breaks the contact. Three steps are enough for the exit and too few for a
  // second landing, so the enter count must still be 1.
  box->GetComponent<Rigidbody2D>()->AddForce({0.0f, 10.0f}, eng::ForceMode2D::Impulse);
  Steps(3);
  EXPECT_EQ(boxProbe->Count("CollisionExit:Floor"), 1);
  EXPECT_EQ(floorProbe->Count("CollisionExit:Box"), 1);
  EXPECT_EQ(boxProbe->Count("CollisionEnter:Floor"), 1);
}

TEST_F(ContactTest, EventsReachTheRigidbodysObjectAndDisabledComponents) {
  MakeBox("Floor", {0.0f, 0.0f}, {10.0f, 1.0f});
  // The body and the collider sit on different objects here. The parent hears the event through
  // its Rigidbody2D and the child through its collider.
  GameObject* actor = GameObject::Create("Actor");
  actor->transform().SetPosition({0.0f, 1.5f});
  actor->AddComponent<Rigidbody2D>();
  auto* actorProbe = actor->AddComponent<ContactProbe>();
  GameObject* feet = GameObject::Create("Feet", &actor->transform());
  feet->AddComponent<eng::BoxCollider2D>();
  auto* feetProbe = feet->AddComponent<ContactProbe>();
  auto* sleepy = feet->AddComponent<ContactProbe>();
  // A disabled component still receives contact hooks, so its count must match that of its enabled
  // neighbour.
  sleepy->SetEnabled(false);

  Steps(30);
  EXPECT_EQ(actorProbe->Count("CollisionEnter:Floor"), 1);
  EXPECT_EQ(feetProbe->Count("CollisionEnter:Floor"), 1);
  EXPECT_EQ(sleepy->Count("CollisionEnter:Floor"), 1);
}

TEST_F(ContactTest, ExceptionInAHookIsLoggedAndDeliveryGoesOn) {
  RollThroughZone();
  // This probe shares the zone object with the throwing one and comes after it, so its record
  // shows that one failing hook does not cut off the remaining receivers.
  auto* second = zone->AddComponent<ContactProbe>();
  zoneProbe->action = [](ContactProbe&, const std::string& what) {
    if (what == "TriggerEnter:Ball") throw std::runtime_error("zone broke");
  };
  Steps(25);
  // The log must hold both the name of the hook that failed and the exception's own text.
  EXPECT_TRUE(log().Contains(eng::LogType::Error, "OnTriggerEnter2D")) << log().Dump();
  EXPECT_TRUE(log().Contains(eng::LogType::Error, "zone broke"));
  EXPECT_EQ(second->Count("TriggerEnter:Ball"), 1);
  EXPECT_EQ(ballProbe->Count("TriggerEnter:Zone"), 1);
}

TEST_F(ContactTest, IgnoredLayersNeitherCollideNorTrigger) {
  constexpr int GHOST = 8, SOLID = 9, OTHER = 10;
  eng::Physics2D::IgnoreLayerCollision(GHOST, SOLID);
  // The pair was given as (GHOST, SOLID) and is asked for in reverse, so the setting has to be
  // symmetric. In the mask, a cleared bit means the two layers ignore each other.
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(SOLID, GHOST));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(OTHER, SOLID));
  EXPECT_EQ(eng::Physics2D::GetLayerCollisionMask(GHOST) & (1u << SOLID), 0u);

  MakeBox("Floor", {0.0f, 0.0f}, {20.0f, 1.0f}, false, SOLID);
  GameObject* ghost = MakeBox("Ghost", {-3.0f, 2.0f}, {1.0f, 1.0f}, true, GHOST);
  GameObject* solid = MakeBox("Solid", {3.0f, 2.0f}, {1.0f, 1.0f}, true, OTHER);
  // The zone lies under the ghost's path, from y = -5.5 to -2.5, so the ghost falls right through
  // it. Being on SOLID, it must record nothing. These locals hide the fixture members of the same
  // name.
  GameObject* zone = MakeZone("Zone", {-3.0f, -4.0f}, {3.0f, 3.0f});
  zone->SetLayer(SOLID);
  auto* zoneProbe = zone->AddComponent<ContactProbe>();
  Steps(80);
  EXPECT_LT(ghost->transform().position().y, -5.0f) << "fell through the floor";
  // The control box on OTHER does land: floor top 0.5 plus half its height 0.5 gives a centre of
  // 1.0.
  EXPECT_NEAR(solid->transform().position().y, 1.0f, 0.03f);
  EXPECT_TRUE(zoneProbe->seen.empty());

  eng::Physics2D::IgnoreLayerCollision(GHOST, SOLID, false);
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(GHOST, SOLID));
  // Layer numbers index bits of a 32-bit mask, so 40 has no bit; the call reports an error.
  eng::Physics2D::IgnoreLayerCollision(40, 1);
  EXPECT_TRUE(log().Contains(eng::LogType::Error, "out of range"));
}

TEST_F(ContactTest, LayerChangeAtRunTimeTakesEffectOnTheColliders) {
  constexpr int ACTOR = 8, PASS = 9;
  // Set before the landing so that moving the box to PASS later is the one change that ends the
  // contact. The floor is on layer 0, the default of MakeBox.
  eng::Physics2D::IgnoreLayerCollision(PASS, 0);
  LandOnFloor();
  ASSERT_EQ(boxProbe->Count("CollisionEnter:Floor"), 1);

  box->SetLayer(ACTOR);
  // The point is the centre of the resting box, and the mask admits the new layer alone. No step
  // runs between the change and the query.
  EXPECT_EQ(eng::Physics2D::OverlapPoint({0.0f, 1.0f}, 1u << ACTOR), box->GetComponent<eng::BoxCollider2D>())
      << "queries see the new layer at once";
  Steps(5);
  EXPECT_EQ(boxProbe->Count("CollisionExit:Floor"), 0) << "layer 8 still collides with the floor";

  box->SetLayer(PASS);
  Steps(2);
  EXPECT_EQ(boxProbe->Count("CollisionExit:Floor"), 1);
  EXPECT_EQ(floorProbe->Count("CollisionExit:Box"), 1);
  // With the floor ignored, 30 steps or 0.6 s of free fall cover about 1.8 units, which takes the
  // centre from y = 1.0 to below 0.
  Steps(30);
  EXPECT_LT(box->transform().position().y, 0.0f);
}

TEST_F(ContactTest, DeactivatedObjectLeavesAtOnceAndComesBackOnReactivation) {
  RollThroughZone();
  Steps(25);
  ASSERT_EQ(zoneProbe->Count("TriggerEnter:Ball"), 1);
  // Taken before the deactivation, so an exit sent to the inactive ball would show as a larger
  // size.
  const size_t ballSeen = ballProbe->seen.size();

  ball->SetActive(false);
  EXPECT_EQ(zoneProbe->Names().back(), "TriggerExit:Ball") << "delivered at once, not at the next step";
  EXPECT_EQ(ballProbe->seen.size(), ballSeen) << "an inactive object hears nothing";
  Steps(3);
  EXPECT_EQ(zoneProbe->Names().back(), "TriggerExit:Ball");

  auto* rb = ball->GetComponent<Rigidbody2D>();
  ball->SetActive(true);
  // Stopping the ball keeps it inside the zone, so the second enter comes from the reactivation
  // and not from crossing the edge again.
  rb->SetVelocity({0.0f, 0.0f});
  Steps(2);
  EXPECT_EQ(zoneProbe->Count("TriggerEnter:Ball"), 2);
}

TEST_F(ContactTest, DisabledColliderLeavesWithExitsOnBothSides) {
  RollThroughZone();
  Steps(25);
  // Unlike deactivation, this leaves the object active, so the ball's probe hears the exit as
  // well. No step runs before the checks.
  ball->GetComponent<eng::CircleCollider2D>()->SetEnabled(false);
  EXPECT_EQ(zoneProbe->Names().back(), "TriggerExit:Ball");
  EXPECT_EQ(ballProbe->Names().back(), "TriggerExit:Zone");
  EXPECT_FALSE(ball->GetComponent<eng::CircleCollider2D>()->IsTouching(*zone->GetComponent<eng::BoxCollider2D>()));
}

TEST_F(ContactTest, DestroyedObjectGivesOneExitAndNothingAfter) {
  RollThroughZone();
  Steps(25);
  // Both touch queries must be true first, or the false result at the end would say nothing about
  // the destroy.
  ASSERT_TRUE(ball->GetComponent<eng::CircleCollider2D>()->IsTouching(*zone->GetComponent<eng::BoxCollider2D>()));
  ASSERT_TRUE(zone->GetComponent<eng::BoxCollider2D>()->IsTouchingLayers());
  eng::Destroy(ball);
  Steps(1);  // the destroy happens at the end of this frame
  EXPECT_EQ(zoneProbe->Count("TriggerExit:Ball"), 1);
  const size_t seen = zoneProbe->seen.size();
  Steps(10);
  EXPECT_EQ(zoneProbe->seen.size(), seen);
  EXPECT_FALSE(zone->GetComponent<eng::BoxCollider2D>()->IsTouchingLayers());
}

TEST_F(ContactTest, HookDestroyingTheOtherSideAtOnceIsSafe) {
  RollThroughZone();
  GameObject* zoneObject = zone;
  // The action runs on the first stay. The contact ends with that destroy, so no second stay
  // arrives to use the stale pointer, and the record ends with one stay and one exit.
  ballProbe->action = [zoneObject](ContactProbe&, const std::string& what) {
    if (what == "TriggerStay:Zone") eng::DestroyImmediate(zoneObject);
  };
  Steps(30);
  // The zone's removal ends the contact at once; nothing about it follows.
  const Strings names = ballProbe->Names();
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[names.size() - 2], "TriggerStay:Zone");
  EXPECT_EQ(names.back(), "TriggerExit:Zone");
  EXPECT_EQ(ballProbe->Count("TriggerStay:Zone"), 1);
  Steps(5);
  EXPECT_EQ(ballProbe->Names().size(), names.size());
}

TEST_F(ContactTest, HookDestroyingItsOwnObjectStopsFurtherDelivery) {
  RollThroughZone();
  auto* after = ball->AddComponent<ContactProbe>();
  GameObject* ballObject = ball;
  ballProbe->action = [ballObject](ContactProbe&, const std::string& what) {
    if (what == "TriggerEnter:Zone") eng::DestroyImmediate(ballObject);
  };
  Steps(30);
  // Checks go through the zone's probe alone, since the probes on the ball are gone with it. The
  // zone still gets a matched enter and exit, with no stay between them.
  EXPECT_EQ(zoneProbe->Count("TriggerEnter:Ball"), 1);
  EXPECT_EQ(zoneProbe->Count("TriggerExit:Ball"), 1);
  EXPECT_EQ(zoneProbe->Count("TriggerStay:Ball"), 0);
  (void)after;  // destroyed with the ball before its turn
}

TEST_F(ContactTest, BodyLeavingTheSimulationEndsItsContactsAtOnce) {
  LandOnFloor();
  auto* rb = box->GetComponent<Rigidbody2D>();
  // The box stays where it is while out of the simulation, so each return makes a fresh contact.
  // The counts run enter 1, exit 1, enter 2, exit 2, enter 3, exit 3, and each exit is read before
  // the next step.
  rb->SetSimulated(false);
  EXPECT_EQ(boxProbe->Names().back(), "CollisionExit:Floor");
  EXPECT_EQ(floorProbe->Names().back(), "CollisionExit:Box");

  rb->SetSimulated(true);
  Steps(2);
  EXPECT_EQ(boxProbe->Count("CollisionEnter:Floor"), 2);
  rb->SetEnabled(false);
  EXPECT_EQ(boxProbe->Count("CollisionExit:Floor"), 2) << "a disabled rigidbody leaves at once";
  rb->SetEnabled(true);
  Steps(2);
  rb->SetBodyType(eng::RigidbodyType2D::Static);
  EXPECT_EQ(boxProbe->Count("CollisionExit:Floor"), 3) << "a type change restarts the contacts";
  Steps(2);
  EXPECT_EQ(boxProbe->Count("CollisionEnter:Floor"), 3) << "static against static never touches";
}

TEST_F(ContactTest, NewTriggerAroundASleepingBodyStillReportsIt) {
  LandOnFloor();
  Steps(40);
  // The case depends on the body being asleep: a new trigger has to find a body that is not moving
  // by itself.
  ASSERT_TRUE(box->GetComponent<Rigidbody2D>()->IsSleeping());
  GameObject* zone = MakeZone("Zone", {0.0f, 1.0f}, {3.0f, 3.0f});
  auto* probe = zone->AddComponent<ContactProbe>();
  Steps(2);
  EXPECT_EQ(probe->Count("TriggerEnter:Box"), 1);
  EXPECT_EQ(boxProbe->Count("TriggerEnter:Zone"), 1);
}

TEST_F(ContactTest, ShapeChangeInPlaceKeepsTheContactButTriggerToggleRestartsIt) {
  LandOnFloor();
  auto* collider = box->GetComponent<eng::BoxCollider2D>();
  // Width and mirroring change while the height stays 1.0, so the underside remains on the floor
  // and the contact has no physical reason to end.
  collider->SetSize({1.2f, 1.0f});
  box->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Steps(3);
  EXPECT_EQ(boxProbe->Count("CollisionEnter:Floor"), 1);
  EXPECT_EQ(boxProbe->Count("CollisionExit:Floor"), 0);

  // A trigger contact and a solid one use different hooks, so the toggle ends the collision and
  // opens a trigger contact with the same floor.
  collider->SetIsTrigger(true);
  Steps(2);
  EXPECT_EQ(boxProbe->Count("CollisionExit:Floor"), 1);
  EXPECT_EQ(boxProbe->Count("TriggerEnter:Floor"), 1);
}

}  // namespace

}  // namespace zs::test::physics
