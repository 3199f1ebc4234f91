/*
 * Checks how transforms combine position, angle and scale along a parent chain, and how objects
 * and components are looked up in a tree. Two fixtures each build a small tree in SetUp, after the
 * base fixture's own SetUp, and the tests then change that tree and read it back. The transform
 * tests work from one turned and unevenly scaled parent, so a wrong order of scale, turn and move
 * shows up in the numbers. The lookup tests rest on one inactive object in the middle of the tree,
 * which also hides the active object below it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/support/LogCapture.h"

#include <ostream>
#include <string>
#include <vector>

namespace zs::test::core {
namespace {

using eng::GameObject;
using eng::Transform;
using eng::Vector3;

// Compares each axis on its own with an absolute tolerance, since turning through sines and
// cosines leaves small rounding errors. A failure names a line in this helper, so the failing test
// has to be read from the test name.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Parent at (10, 0, 1), turned 90 degrees, scaled 2 (x) and 3 (y); child at
// local (1, 1, 2), turned 30 degrees.
class TransformTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    parent = &GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({10, 0, 1});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 3, 1});
    child = &GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({1, 1, 2});
    child->SetLocalEulerAngles({0, 0, 30});
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

TEST_F(TransformTest, WorldValuesComposeUpTheChain) {
  // Scale (2, 3), turn 90: local (1, 1) -> (2, 3) -> (-3, 2), then move by (10, 0).
  ExpectNear(child->position(), {7, 2, 3});
  // Angles add up along the chain: 90 from the parent plus 30 from the child.
  EXPECT_NEAR(child->eulerAngles().z, 120.0f, 1e-4f);
  ExpectNear(child->lossyScale(), {2, 3, 1});
  // The axes are unit vectors, free of the parent's scale: right is (cos 120, sin 120) and up is
  // (-sin 120, cos 120).
  ExpectNear(child->right(), {-0.5f, 0.8660254f, 0});
  ExpectNear(child->up(), {-0.8660254f, -0.5f, 0});
}

TEST_F(TransformTest, WorldAnglesAreNormalised) {
  // 90 + 300 = 390, which reads back as 30 in world space.
  child->SetLocalEulerAngles({0, 0, 300});
  EXPECT_NEAR(child->eulerAngles().z, 30.0f, 1e-4f);
  // The stored local angle is the requested world angle minus the parent's, -45 - 90 = -135. It
  // stays negative, while the world angle is brought into the positive range as 315.
  child->SetEulerAngles({0, 0, -45});
  EXPECT_NEAR(child->eulerAngles().z, 315.0f, 1e-4f);
  EXPECT_NEAR(child->localEulerAngles().z, -135.0f, 1e-4f);
}

TEST_F(TransformTest, PointsRoundTripThroughWorldSpace) {
  Vector3 local{0.5f, -2, 4};
  Vector3 world = child->TransformPoint(local);
  ExpectNear(child->InverseTransformPoint(world), local);
  // The round trip alone would also pass if both directions ignored the transform, so the local
  // origin is checked against the child's world position as well.
  ExpectNear(child->TransformPoint(Vector3::zero()), child->position());
}

TEST_F(TransformTest, SettingTheWorldPositionSolvesForTheLocalOne) {
  // Undoes the parent step by step: subtracting (10, 0, 1) gives (-10, 0, -1), turning back 90
  // degrees gives (0, 10, -1), and dividing by the scale (2, 3, 1) gives (0, 10/3, -1).
  child->SetPosition({0, 0, 0});
  ExpectNear(child->position(), {0, 0, 0});
  ExpectNear(child->localPosition(), {0, 10.0f / 3.0f, -1});
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOrLocalOnes) {
  Vector3 world = child->position();
  // With true the world values stay, so what the parent contributed moves into the local values:
  // the angle becomes 120 and the scale (2, 3, 1).
  child->SetParent(nullptr, true);
  ExpectNear(child->position(), world);
  EXPECT_NEAR(child->eulerAngles().z, 120.0f, 1e-4f);
  ExpectNear(child->localScale(), {2, 3, 1});

  // With false the local values stay, so (7, 2, 3) is now read relative to the parent. Scaled to
  // (14, 6), turned to (-6, 14) and moved, it lands at (4, 14, 4) in the world.
  child->SetParent(parent, false);
  ExpectNear(child->localPosition(), world);
  EXPECT_NE(child->position(), world);
}

TEST_F(TransformTest, ACycleIsRefusedAndLogged) {
  LogCapture log;
  // The child already hangs below the parent, so accepting this would close a loop. Making a
  // transform its own parent is the shortest such loop, and each refusal logs one error and leaves
  // the parent a root.
  parent->SetParent(child);
  EXPECT_EQ(parent->parent(), nullptr);
  parent->SetParent(parent);
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
}

TEST_F(TransformTest, ChangeStampMovesWithTheTransformOrAnAncestor) {
  uint64_t before = child->changeStamp();
  // Only the parent is touched here, yet the child's stamp must rise, because its world values
  // depend on the parent.
  parent->SetLocalPosition({1, 2, 3});
  uint64_t afterParent = child->changeStamp();
  EXPECT_GT(afterParent, before);
  EXPECT_EQ(child->changeStamp(), afterParent);  // reading does not bump
  child->SetLocalScale({1, 1, 1});
  EXPECT_GT(child->changeStamp(), afterParent);
  // Changes travel down and not up: rescaling the child leaves the parent's stamp behind.
  EXPECT_LT(parent->changeStamp(), child->changeStamp());
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
  Transform* second = &GameObject::Create("Second", parent)->transform();
  Transform* leaf = &GameObject::Create("Leaf", second)->transform();
  EXPECT_EQ(child->GetSiblingIndex(), 0);
  EXPECT_EQ(second->GetSiblingIndex(), 1);
  // The order goes from Child, Second to Second, Child, and back again once the child is given
  // index 0. An index past the end yields null.
  second->SetAsFirstSibling();
  EXPECT_EQ(parent->GetChild(0), second);
  EXPECT_EQ(parent->GetChild(1), child);
  EXPECT_EQ(parent->GetChild(2), nullptr);
  child->SetSiblingIndex(0);
  EXPECT_EQ(parent->GetChild(0), child);
  second->SetAsLastSibling();
  EXPECT_EQ(parent->GetChild(1), second);

  // The path starts below the searched transform, so the parent's own name is not part of it.
  EXPECT_EQ(parent->Find("Second/Leaf"), leaf);
  EXPECT_EQ(parent->Find("Leaf"), nullptr);  // only direct paths
  EXPECT_EQ(leaf->root(), parent);
  EXPECT_TRUE(leaf->IsChildOf(*parent));
  EXPECT_FALSE(parent->IsChildOf(*leaf));
}

// ---------------------------------------------------------------- lookup

// Root(tag Player) > Mid (inactive) > Deep;  Root > Side
class LookupTest : public CoreTest {
 protected:
  // Mid is switched off itself, while Deep keeps its own active setting and is inactive only
  // through Mid. Root and Side share a tag so that searches by tag have two candidates.
  void SetUp() override {
    CoreTest::SetUp();
    root = MakeProbe("Root");
    root->gameObject().SetTag("Player");
    mid = MakeProbe("Mid", &root->transform());
    deep = MakeProbe("Deep", &mid->transform());
    side = MakeProbe("Side", &root->transform());
    side->gameObject().SetTag("Player");
    mid->gameObject().SetActive(false);
  }
  Probe* root = nullptr;
  Probe* mid = nullptr;
  Probe* deep = nullptr;
  Probe* side = nullptr;
};

// Keeps the order of the result, so the comparisons check the search order as well as the members.
std::vector<std::string> Labels(const std::vector<Probe*>& probes) {
  std::vector<std::string> out;
  for (Probe* p : probes) out.push_back(p->label());
  return out;
}

TEST_F(LookupTest, FindSeesActiveObjectsByNameOrPath) {
  // A bare name matches below the top level too, and a leading slash before a path makes no
  // difference here.
  EXPECT_EQ(GameObject::Find("Side"), &side->gameObject());
  EXPECT_EQ(GameObject::Find("Root/Side"), &side->gameObject());
  EXPECT_EQ(GameObject::Find("/Root/Side"), &side->gameObject());
  EXPECT_EQ(GameObject::Find("Deep"), nullptr);
  EXPECT_EQ(GameObject::Find("Root/Mid/Deep"), nullptr);
  EXPECT_EQ(GameObject::Find("Side/Root"), nullptr);
  mid->gameObject().SetActive(true);
  EXPECT_EQ(GameObject::Find("Root/Mid/Deep"), &deep->gameObject());
  EXPECT_EQ(GameObject::Find("Mid/Deep"), nullptr);  // a path starts at a root
}

TEST_F(LookupTest, FindByTagSkipsInactiveObjects) {
  EXPECT_EQ(GameObject::FindWithTag("Player"), &root->gameObject());
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
  // Side loses its place in the results as well, since its parent is now inactive.
  root->gameObject().SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
}

TEST_F(LookupTest, ComponentsInChildrenSkipInactiveUnlessAsked) {
  const GameObject& r = root->gameObject();
  EXPECT_EQ(Labels(r.GetComponentsInChildren<Probe>()), (std::vector<std::string>{"Root", "Side"}));
  // The walk goes depth first with a parent before its children, so Deep comes before Side. The
  // object that starts the search counts as a candidate too.
  EXPECT_EQ(Labels(r.GetComponentsInChildren<Probe>(true)),
            (std::vector<std::string>{"Root", "Mid", "Deep", "Side"}));
  EXPECT_EQ(mid->gameObject().GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(mid->gameObject().GetComponentInChildren<Probe>(true), mid);
  EXPECT_EQ(r.GetComponentInChildren<Transform>(), &r.transform());
}

TEST_F(LookupTest, ComponentsInParentsSkipInactiveUnlessAsked) {
  const GameObject& d = deep->gameObject();
  EXPECT_EQ(Labels(d.GetComponentsInParent<Probe>()), (std::vector<std::string>{"Root"}));
  // Upwards the nearest comes first, starting with the object itself. Without the flag, Deep and
  // Mid drop out and the search goes on to Root instead of stopping at them.
  EXPECT_EQ(Labels(d.GetComponentsInParent<Probe>(true)), (std::vector<std::string>{"Deep", "Mid", "Root"}));
  EXPECT_EQ(d.GetComponentInParent<Probe>(), root);
  EXPECT_EQ(d.GetComponentInParent<Probe>(true), deep);
  EXPECT_EQ(side->GetComponent<Probe>(), side);
}

TEST_F(LookupTest, ASecondTransformIsRefused) {
  LogCapture log;
  // An object keeps exactly the one transform it was created with; the refused call returns null
  // and logs an error.
  EXPECT_EQ(root->gameObject().AddComponent<Transform>(), nullptr);
  EXPECT_EQ(root->gameObject().GetComponents<Transform>().size(), 1u);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Transform")) << log.Dump();
}

}  // namespace
}  // namespace zs::test::core
