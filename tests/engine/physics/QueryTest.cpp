/*
 * Checks rays, overlap queries, collider bounds and the physics settings against shapes whose
 * positions are simple enough to work out by hand. Tests build static shapes, call Physics2D and
 * compare names, distances or buffer contents; most need no step, because queries see new
 * colliders at once. Ray results are compared as ordered lists, since nearest first is part of
 * their contract, while overlap results are compared as sets. OverlapTest adds a fixed scene to
 * the shared fixture for its table of cases.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/ProcessReset.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace zs::test::physics {

namespace {

using eng::Collider2D;
using eng::GameObject;
using eng::Handle;
using eng::Physics2D;
using eng::RaycastHit2D;
using eng::Vector2;

class QueryTest : public PhysicsTest {
 protected:
  // Unit boxes at x = 2, 4, 6 on the x axis, made farthest first so that
  // creation order is not nearest-first order.
  void MakeRow() {
    // With a width of 1 the near faces seen from the origin are at x = 1.5, 3.5 and 5.5, the
    // distances the ray tests expect.
    for (int x : {6, 4, 2}) MakeBox("Box" + std::to_string(x), {static_cast<float>(x), 0.0f}, {1.0f, 1.0f});
  }

  static std::vector<std::string> NamesOf(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    // Each hit must still have a live collider here, as the name is read through it. NameOf
    // accepts an empty hit instead.
    for (const RaycastHit2D& h : hits) out.push_back(h.collider()->name());
    return out;
  }
  static std::string NameOf(const RaycastHit2D& hit) { return hit ? hit.collider()->name() : "(nothing)"; }
  // The set drops order, which overlap queries do not promise, and would also merge a collider
  // listed twice.
  static std::set<std::string> NamesOf(const std::vector<Collider2D*>& found) {
    std::set<std::string> out;
    for (const Collider2D* c : found) out.insert(c->name());
    return out;
  }
};

TEST_F(QueryTest, RayFirstHitAllHitsNearestFirstAndIntoASmallBuffer) {
  MakeRow();
  // The direction has length 2 on purpose. The distance still comes out as 1.5 and the fraction as
  // 1.5 / 10 = 0.15, so the direction is normalised and the fraction is relative to the maximum
  // distance.
  RaycastHit2D first = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(first);
  EXPECT_EQ(NameOf(first), "Box2");
  EXPECT_NEAR(first.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(first.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(first.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(first.fraction, 0.15f, 1e-5f);
  EXPECT_EQ(first.rigidbody(), nullptr);
  EXPECT_EQ(first.transform(), &first.collider()->transform());

  std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
  EXPECT_EQ(NamesOf(all), (std::vector<std::string>{"Box2", "Box4", "Box6"}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_NEAR(all[1].distance, 3.5f, 1e-4f);
  EXPECT_NEAR(all[2].distance, 5.5f, 1e-4f);
  // A range of 4 reaches the faces at 1.5 and 3.5 but not the one at 5.5.
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 4.0f)),
            (std::vector<std::string>{"Box2", "Box4"}));
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({8.0f, 0.0f}, {-1.0f, 0.0f})),
            (std::vector<std::string>{"Box6", "Box4", "Box2"}));

  std::array<RaycastHit2D, 2> small;
  // The return value is the number of hits written, capped by the buffer. The nearest hits must be
  // the ones kept, although Box6 was created first.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, small, 10.0f), 2);
  EXPECT_EQ(NameOf(small[0]), "Box2");
  EXPECT_EQ(NameOf(small[1]), "Box4");
  std::array<RaycastHit2D, 10> big;
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, big, 10.0f), 3);
  EXPECT_EQ(NameOf(big[2]), "Box6");
  std::array<RaycastHit2D, 1> one;
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, one, 10.0f), 1);
  EXPECT_EQ(NameOf(one[0]), "Box2");

  // The segment runs leftwards and crosses both Box6 and Box4. The hit nearest its start wins, at
  // x = 6.5.
  RaycastHit2D line = Physics2D::Linecast({7.0f, 0.0f}, {3.0f, 0.0f});
  ASSERT_TRUE(line);
  EXPECT_EQ(NameOf(line), "Box6");
}

TEST_F(QueryTest, RayStartingInsideAColliderHitsItAtDistanceZero) {
  MakeRow();
  // Box2 spans x from 1.5 to 2.5, so the origin is inside it. With no surface crossed, the hit
  // reports the origin itself as its point and the reversed ray direction as its normal.
  RaycastHit2D hit = Physics2D::Raycast({2.2f, 0.1f}, {1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(NameOf(hit), "Box2");
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.fraction, 0.0f);
  EXPECT_EQ(hit.point, (Vector2{2.2f, 0.1f}));
  EXPECT_EQ(hit.normal, (Vector2{-1.0f, 0.0f}));
  std::vector<RaycastHit2D> all = Physics2D::RaycastAll({2.2f, 0.1f}, {1.0f, 0.0f}, 10.0f);
  EXPECT_EQ(NamesOf(all), (std::vector<std::string>{"Box2", "Box4", "Box6"}));
  // A circle too, and a ray of no length still finds what holds its origin.
  MakeCircle("Ball", {0.0f, 5.0f}, 1.0f);
  // The length is zero but the direction is not, which is what sets this apart from the degenerate
  // zero direction that finds nothing.
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.3f, 5.0f}, {0.0f, 1.0f}, 0.0f)), "Ball");
}

TEST_F(QueryTest, RaysHonourLayerMasksAndTheTriggerSetting) {
  MakeRow();
  GameObject::Find("Box4")->SetLayer(8);
  GameObject::Find("Box6")->SetLayer(2);  // "Ignore Raycast"
  // The default mask leaves out layer 2, so Box6 is missing, while layer 8 is still included.
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f})),
            (std::vector<std::string>{"Box2", "Box4"}));
  // An explicit mask replaces the default one: clearing bit 8 drops Box4, and bit 2 is now set, so
  // Box6 comes back.
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, Physics2D::Infinity, ~(1u << 8))),
            (std::vector<std::string>{"Box2", "Box6"}));
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, Physics2D::Infinity, 1u << 8)), "Box4");

  GameObject::Find("Box2")->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f})), "Box2");
  // The setting covers rays and overlaps alike. Box2 is a trigger by now, so the ray passes on to
  // Box4 and the point query at its centre finds nothing.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f})), "Box4");
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);
}

TEST_F(QueryTest, DegenerateRaysFindNothing) {
  MakeRow();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A zero direction, a NaN in origin or direction, and a negative distance each give an empty
  // result, not an error to handle.
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}));
  EXPECT_FALSE(Physics2D::Raycast({nan, 0.0f}, {1.0f, 0.0f}));
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, -1.0f));
  EXPECT_TRUE(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, nan}).empty());
  std::array<RaycastHit2D, 2> none;
  // The span has a valid pointer but length 0, so there is room for no hit even though three boxes
  // lie on the ray.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, std::span<RaycastHit2D>(none.data(), 0)), 0);
}

TEST_F(QueryTest, HitsKeptAfterTheirColliderIsDestroyedReadAsEmpty) {
  MakeRow();
  RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
  std::array<Handle<Collider2D>, 4> found;
  ASSERT_EQ(Physics2D::OverlapPointNonAlloc({2.0f, 0.0f}, found), 1);
  eng::DestroyImmediate(GameObject::Find("Box2"));
  // Hits and handles refer to the collider without keeping it alive, so a stored result has to be
  // tested again after anything may have been destroyed.
  EXPECT_FALSE(hit);
  EXPECT_EQ(hit.transform(), nullptr);
  EXPECT_EQ(found[0].get(), nullptr);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f})), "Box4");
}

// A 2 x 2 box at the origin, a radius-1 circle at (5, 0), a 2 x 2 trigger at
// (10, 0) on layer 8 and, on layer 9, a box turned by 45 degrees at (0, 5).
class OverlapTest : public QueryTest {
 protected:
  void SetUp() override {
    // The base SetUp resets the engine, so it has to run before the shapes are made or they would
    // be lost.
    QueryTest::SetUp();
    MakeBox("A", {0.0f, 0.0f}, {2.0f, 2.0f});
    MakeCircle("B", {5.0f, 0.0f}, 1.0f);
    MakeZone("C", {10.0f, 0.0f}, {2.0f, 2.0f})->SetLayer(8);
    GameObject* d = MakeBox("D", {0.0f, 5.0f}, {2.0f, 2.0f}, false, 9);
    // Turned by 45 degrees, the box reaches 1.414 from its centre along each axis, so it spans y
    // from about 3.59 to 6.41.
    d->transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
  }
};

// One row describes a query and the names it must find. Size holds full extents for a box, the
// angle is in degrees, and an empty expected set means that the single-result form returns null.
struct OverlapCase {
  const char* label;
  enum { Point, Circle, Box } kind;
  Vector2 at;
  Vector2 size;  // radius in x for circles
  float angle;
  uint32_t mask;
  std::set<std::string> expected;
};

TEST_F(OverlapTest, PointCircleAndBoxFindWhatTheyTouch) {
  // Several rows lie inside a shape's bounding box but outside the shape. (5.8, 0.8) is 1.13 from
  // the circle's centre, beyond its radius of 1, and (0.9, 5.9) has offsets adding up to 1.8 where
  // the turned box allows 1.414. The 0.8 x 4 box spans x from 2.1 to 2.9, in the gap; turned by 90
  // degrees it spans 0.5 to 4.5 and touches A and B. A box with its top at 3.5 stops short of D at
  // 3.59, and one reaching 4.4 enters it.
  const OverlapCase cases[] = {
      {"point in the box", OverlapCase::Point, {0.5f, 0.5f}, {}, 0.0f, Physics2D::AllLayers, {"A"}},
      {"point between", OverlapCase::Point, {3.0f, 0.0f}, {}, 0.0f, Physics2D::AllLayers, {}},
      {"point in the circle", OverlapCase::Point, {5.6f, 0.6f}, {}, 0.0f, Physics2D::AllLayers, {"B"}},
      {"point outside the circle's corner", OverlapCase::Point, {5.8f, 0.8f}, {}, 0.0f, Physics2D::AllLayers, {}},
      {"point in the turned box's corner gap", OverlapCase::Point, {0.9f, 5.9f}, {}, 0.0f, Physics2D::AllLayers, {}},
      {"point on the turned box's tip", OverlapCase::Point, {0.0f, 6.35f}, {}, 0.0f, Physics2D::AllLayers, {"D"}},
      {"point in the trigger", OverlapCase::Point, {10.0f, 0.0f}, {}, 0.0f, Physics2D::AllLayers, {"C"}},
      {"trigger masked out", OverlapCase::Point, {10.0f, 0.0f}, {}, 0.0f, ~(1u << 8), {}},
      {"circle near the circle", OverlapCase::Circle, {3.5f, 0.0f}, {0.6f, 0.0f}, 0.0f, Physics2D::AllLayers, {"B"}},
      {"circle in the gap", OverlapCase::Circle, {2.5f, 0.0f}, {0.9f, 0.0f}, 0.0f, Physics2D::AllLayers, {}},
      {"circle over both", OverlapCase::Circle, {3.0f, 0.0f}, {2.1f, 0.0f}, 0.0f, Physics2D::AllLayers, {"A", "B"}},
      {"wide box", OverlapCase::Box, {5.0f, 0.0f}, {12.0f, 0.5f}, 0.0f, Physics2D::AllLayers, {"A", "B", "C"}},
      {"wide box, layer 0 only", OverlapCase::Box, {5.0f, 0.0f}, {12.0f, 0.5f}, 0.0f, 1u, {"A", "B"}},
      {"thin box in the gap", OverlapCase::Box, {2.5f, 0.0f}, {0.8f, 4.0f}, 0.0f, Physics2D::AllLayers, {}},
      {"same box turned into both", OverlapCase::Box, {2.5f, 0.0f}, {0.8f, 4.0f}, 90.0f, Physics2D::AllLayers,
       {"A", "B"}},
      {"box up to the turned box", OverlapCase::Box, {0.0f, 3.0f}, {0.5f, 1.0f}, 0.0f, 1u << 9, {}},
      {"box into the turned box", OverlapCase::Box, {0.0f, 3.9f}, {0.5f, 1.0f}, 0.0f, 1u << 9, {"D"}},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<Collider2D*> all;
    Collider2D* single = nullptr;
    // Ten slots exceed the four shapes in the scene, so the count cannot be cut short by the
    // buffer.
    std::array<Handle<Collider2D>, 10> buffer;
    int count = 0;
    switch (c.kind) {
      case OverlapCase::Point:
        all = Physics2D::OverlapPointAll(c.at, c.mask);
        single = Physics2D::OverlapPoint(c.at, c.mask);
        count = Physics2D::OverlapPointNonAlloc(c.at, buffer, c.mask);
        break;
      case OverlapCase::Circle:
        all = Physics2D::OverlapCircleAll(c.at, c.size.x, c.mask);
        single = Physics2D::OverlapCircle(c.at, c.size.x, c.mask);
        count = Physics2D::OverlapCircleNonAlloc(c.at, c.size.x, buffer, c.mask);
        break;
      case OverlapCase::Box:
        all = Physics2D::OverlapBoxAll(c.at, c.size, c.angle, c.mask);
        single = Physics2D::OverlapBox(c.at, c.size, c.angle, c.mask);
        count = Physics2D::OverlapBoxNonAlloc(c.at, c.size, c.angle, buffer, c.mask);
        break;
    }
    EXPECT_EQ(NamesOf(all), c.expected);
    // The count comes from the buffer form, where a collider reported twice would show; the set
    // above would hide it.
    EXPECT_EQ(count, static_cast<int>(c.expected.size()));
    if (c.expected.empty()) {
      EXPECT_EQ(single, nullptr);
    } else {
      ASSERT_NE(single, nullptr);
      // Any expected shape will do, because the single-result form does not say which one it picks
      // when several overlap.
      EXPECT_TRUE(c.expected.contains(single->name()));
    }
  }
}

TEST_F(OverlapTest, NonAllocStopsAtTheBufferSize) {
  std::array<Handle<Collider2D>, 1> one;
  // The circle spans x from 0.9 to 5.1 and touches both A and B, but one slot takes one result.
  // Either name is accepted.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3.0f, 0.0f}, 2.1f, one), 1);
  ASSERT_NE(one[0].get(), nullptr);
  EXPECT_TRUE(one[0]->name() == "A" || one[0]->name() == "B");
}

TEST_F(QueryTest, OverlapColliderFindsOthersButNotItselfIntoABufferOfTen) {
  GameObject* trap = MakeZone("TriggerBox", {0.0f, 0.0f}, {10.0f, 2.0f});
  constexpr int ACTOR = 8;
  for (int i = 0; i < 12; ++i) {
    // Centres run from -4.5 to -4.5 + 0.8 * 11 = 4.3, so with a radius of 0.3 all twelve lie
    // within the zone's x range of -5 to 5. The circle at x = 8 is outside it.
    MakeCircle("Zombie" + std::to_string(i), {-4.5f + 0.8f * static_cast<float>(i), 0.0f}, 0.3f, true, ACTOR);
  }
  MakeBox("Wall", {4.0f, 0.0f}, {0.5f, 2.0f});
  MakeCircle("Outside", {8.0f, 0.0f}, 0.3f, true, ACTOR);
  const auto* zone = trap->GetComponent<eng::BoxCollider2D>();

  std::array<Handle<Collider2D>, 10> results;
  // Twelve circles match the mask and the buffer holds ten, so the result is 10. The wall is on
  // layer 0 and filtered out.
  EXPECT_EQ(Physics2D::OverlapCollider(*zone, results, 1u << ACTOR), 10);
  for (const Handle<Collider2D>& h : results) {
    ASSERT_NE(h.get(), nullptr);
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(h->name().rfind("Zombie", 0), 0u) << h->name();
  }
  std::array<Handle<Collider2D>, 20> wide;
  EXPECT_EQ(Physics2D::OverlapCollider(*zone, wide), 13) << "12 zombies and the wall";
  // The zone overlaps itself, so it has to be left out explicitly. The seven unused handles are
  // scanned too and must not equal it either.
  EXPECT_TRUE(std::none_of(wide.begin(), wide.end(), [&](const Handle<Collider2D>& h) { return h == zone; }));

  // An inactive zone finds nothing, although the shapes inside it are unchanged.
  zone->gameObject().SetActive(false);
  EXPECT_EQ(Physics2D::OverlapCollider(*zone, wide), 0);
}

struct BoundsCase {
  const char* label;
  Vector2 position;
  float angle;
  eng::Vector3 scale;
  Vector2 offset;
  Vector2 expectedMin;
  Vector2 expectedMax;
};

TEST_F(QueryTest, BoxBoundsFollowOffsetScaleRotationAndMirroring) {
  // A 2 x 1 box.
  const BoundsCase cases[] = {
      {"plain", {3.0f, 4.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f}, {2.0f, 3.5f}, {4.0f, 4.5f}},
      {"offset and scale", {3.0f, 4.0f}, 0.0f, {2.0f, 1.0f, 1.0f}, {1.0f, 0.0f}, {3.0f, 3.5f}, {7.0f, 4.5f}},
      {"mirrored", {3.0f, 4.0f}, 0.0f, {-1.0f, 1.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 3.5f}, {3.0f, 4.5f}},
      {"quarter turn", {0.0f, 0.0f}, 90.0f, {1.0f, 1.0f, 1.0f}, {1.0f, 0.0f}, {-0.5f, 0.0f}, {0.5f, 2.0f}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject* go = GameObject::Create(c.label);
    go->transform().SetPosition(c.position);
    go->transform().SetEulerAngles({0.0f, 0.0f, c.angle});
    go->transform().SetLocalScale(c.scale);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->SetSize({2.0f, 1.0f});
    box->SetOffset(c.offset);
    const eng::Bounds b = box->bounds();
    EXPECT_NEAR(b.min().x, c.expectedMin.x, 1e-4f);
    EXPECT_NEAR(b.min().y, c.expectedMin.y, 1e-4f);
    EXPECT_NEAR(b.max().x, c.expectedMax.x, 1e-4f);
    EXPECT_NEAR(b.max().y, c.expectedMax.y, 1e-4f);
    EXPECT_NEAR(b.center.x, (c.expectedMin.x + c.expectedMax.x) * 0.5f, 1e-4f);
    EXPECT_NEAR(b.center.y, (c.expectedMin.y + c.expectedMax.y) * 0.5f, 1e-4f);
    // The world agrees with the bounds.
    const Vector2 inside{b.center.x, b.center.y};
    EXPECT_EQ(Physics2D::OverlapPoint(inside), box);
    // The first two boxes would overlap, at x from 2 to 4 and from 3 to 7, so each goes before the
    // next is made and the point query has one possible answer.
    eng::DestroyImmediate(go);
  }
}

TEST_F(QueryTest, BoundsOfTheOtherShapes) {
  GameObject* ball = MakeCircle("Ball", {1.0f, 1.0f}, 0.5f);
  // A circle cannot become an ellipse, so the larger scale counts for both axes: the diameter is 2
  // * 0.5 * 3 = 3 in x and in y.
  ball->transform().SetLocalScale({3.0f, 1.0f, 1.0f});
  EXPECT_NEAR(ball->GetComponent<eng::CircleCollider2D>()->bounds().size.x, 3.0f, 1e-4f);
  EXPECT_NEAR(ball->GetComponent<eng::CircleCollider2D>()->bounds().size.y, 3.0f, 1e-4f);

  auto* edge = GameObject::Create("Edge")->AddComponent<eng::EdgeCollider2D>();
  edge->SetPoints({{-2.0f, 0.0f}, {0.0f, 1.0f}, {3.0f, -1.0f}});
  EXPECT_EQ(edge->bounds().min(), (eng::Vector3{-2.0f, -1.0f, 0.0f}));
  EXPECT_EQ(edge->bounds().max(), (eng::Vector3{3.0f, 1.0f, 0.0f}));

  GameObject* area = GameObject::Create("Area");
  area->transform().SetPosition({0.0f, 0.0f, 2.0f});
  auto* drop = area->AddComponent<eng::BoxCollider2D>();
  drop->SetSize({8.0f, 1.0f});
  // A disabled collider still answers with bounds from its size and transform: 8 / 2 puts the left
  // side at -4.
  drop->SetEnabled(false);
  EXPECT_EQ(drop->bounds().min().x, -4.0f) << "bounds need no world";
  EXPECT_EQ(drop->bounds().center.z, 2.0f);
  // The point has z = 0 while the centre has z = 2, and Contains still accepts it, so flat points
  // can be tested against objects at another depth.
  EXPECT_TRUE(drop->bounds().Contains({3.0f, 0.2f, 0.0f}));
}

TEST_F(QueryTest, ConcavePolygonKeepsItsNotchEmpty) {
  // An L: the notch is the upper right quarter of a 2 x 2 square.
  auto* l = GameObject::Create("L")->AddComponent<eng::PolygonCollider2D>();
  l->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), l);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), l);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  // A length of 1.8 from y = 3 ends at 1.2, above the notch's floor at y = 1. The unlimited ray
  // that follows does reach it.
  EXPECT_FALSE(Physics2D::Raycast({1.5f, 3.0f}, {0.0f, -1.0f}, 1.8f)) << "through the notch";
  RaycastHit2D hit = Physics2D::Raycast({1.5f, 3.0f}, {0.0f, -1.0f});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  // A concave outline may be held as several convex pieces, and a ray through more than one of
  // them must still give a single hit.
  EXPECT_EQ(Physics2D::RaycastAll({-1.0f, 0.5f}, {1.0f, 0.0f}).size(), 1u) << "once per collider";

  // Twelve corners are more than one convex piece can hold.
  std::vector<Vector2> ring;
  for (int i = 0; i < 12; ++i) {
    // Steps of 30 degrees put the corners on a circle of radius 1 around (10, 0). One corner is at
    // (11, 0), so the probe at 10.9 lies just inside the rim.
    const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
    ring.push_back({10.0f + std::cos(a), std::sin(a)});
  }
  auto* round = GameObject::Create("Round")->AddComponent<eng::PolygonCollider2D>();
  round->SetPoints(ring);
  EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 0.0f}), round);
  EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0.0f}), round);
}

TEST_F(QueryTest, EdgesAreSolidFromBothSidesAndHoldNothing) {
  auto* edge = GameObject::Create("Ground")->AddComponent<eng::EdgeCollider2D>();
  edge->SetPoints({{-5.0f, 0.0f}, {5.0f, 0.0f}});
  EXPECT_NEAR(Physics2D::Raycast({0.0f, 2.0f}, {0.0f, -1.0f}).point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(Physics2D::Raycast({0.0f, -2.0f}, {0.0f, 1.0f}).distance, 2.0f, 1e-4f);
  // An edge has no area, so even a point exactly on the line is not inside it.
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  EXPECT_EQ(edge->edgeCount(), 1);

  GameObject* ball = MakeCircle("Ball", {0.0f, 2.0f}, 0.5f, true);
  // The ball's underside falls 1.5 units in about 28 steps, and the rest lets it settle. Its
  // centre then lies one radius above the line.
  Steps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
}

TEST_F(QueryTest, QueriesSeeNewAndReshapedCollidersAtOnceAndMovesAfterASync) {
  GameObject* box = MakeBox("Box", {2.0f, 0.0f}, {1.0f, 1.0f});
  EXPECT_TRUE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f})) << "no step needed";
  // Widening to 3 around x = 2 moves the near face to 0.5, and the query sees it without a step or
  // sync.
  box->GetComponent<eng::BoxCollider2D>()->SetSize({3.0f, 1.0f});
  EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).distance, 0.5f, 1e-4f);

  box->transform().SetPosition({5.0f, 0.0f});
  // A move of the transform alone does not reach the world, so the ray still meets the old face.
  // After the sync the face is at 5 - 1.5 = 3.5.
  EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).distance, 0.5f, 1e-4f) << "the last step's pose";
  Physics2D::SyncTransforms();
  EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).distance, 3.5f, 1e-4f);

  // With automatic syncing on, the query picks up the move by itself: 8 - 1.5 = 6.5.
  Physics2D::SetAutoSyncTransforms(true);
  box->transform().SetPosition({8.0f, 0.0f});
  EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).distance, 6.5f, 1e-4f);
}

TEST_F(QueryTest, SettingsStartOverWithANewRuntime) {
  Physics2D::SetGravity({0.0f, 1.0f});
  Physics2D::IgnoreLayerCollision(3, 4);
  Physics2D::SetQueriesHitTriggers(false);
  // The reset must bring back the defaults, or one test's gravity, ignored layers or query flags
  // would leak into the next.
  eng::ResetProcess();
  EXPECT_EQ(Physics2D::gravity(), (Vector2{0.0f, -9.81f}));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
  EXPECT_TRUE(Physics2D::queriesHitTriggers());
  EXPECT_FALSE(Physics2D::autoSyncTransforms());
}

}  // namespace

}  // namespace zs::test::physics
