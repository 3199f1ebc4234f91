/*
 * Checks that physics components can be filled from prefab JSON and that bad values are reported
 * in the log. Read parses a text, adds a component to an inactive object, feeds it the fields and
 * then activates it, which is the order the tests rely on. Each test compares the getters, and
 * sometimes a world query, with the values in the text.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/runner/EngineComponents.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/PrefabFieldsJson.h"

#include <nlohmann/json.hpp>

namespace zs::test::physics {

namespace {

using eng::GameObject;
using Json = nlohmann::ordered_json;

class PhysicsTemplateTest : public PhysicsTest {
 protected:
  template <class T>
  T* Read(const char* text) {
    // Each document sits behind its own pointer, so its address stays put when the vector grows.
    // As a fixture member it also outlives the engine reset in TearDown.
    mJson.push_back(std::make_unique<Json>(Json::parse(text)));
    GameObject* go = GameObject::Create("Templated");
    // The object is inactive while its fields are read, so the component becomes active with its
    // final settings and not with its defaults.
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    component->ReadFields(eng::PrefabFieldsJson::Wrap(*mJson.back(), "Test.prefab: Templated", go));
    go->SetActive(true);
    return component;
  }

 private:
  std::vector<std::unique_ptr<Json>> mJson;
};

TEST_F(PhysicsTemplateTest, EngineComponentsIncludeThePhysicsTypes) {
  eng::RegisterEngineComponents();
  for (const char* name : {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "EdgeCollider2D", "PolygonCollider2D"}) {
    EXPECT_TRUE(eng::ComponentRegistry::Has(name)) << name;
  }
}

TEST_F(PhysicsTemplateTest, RigidbodyReadsItsSettings) {
  auto* rb = Read<eng::Rigidbody2D>(R"({"bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3,
      "drag": 0.2, "constraints": ["FreezePositionX", "FreezeRotation"], "velocity": [1, 2]})");
  EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
  EXPECT_FLOAT_EQ(rb->drag(), 0.2f);
  EXPECT_TRUE(rb->freezeRotation());
  // The names in the array combine into one set of flags. FreezePositionY was not listed, so it
  // must stay clear.
  EXPECT_TRUE(eng::HasConstraint(rb->constraints(), eng::RigidbodyConstraints2D::FreezePositionX));
  EXPECT_FALSE(eng::HasConstraint(rb->constraints(), eng::RigidbodyConstraints2D::FreezePositionY));
  EXPECT_EQ(rb->velocity(), (eng::Vector2{1.0f, 2.0f}));

  // Both values are unknown. The log must name each one and carry the context string passed to
  // Wrap, so that the faulty template can be found.
  Read<eng::Rigidbody2D>(R"({"bodyType": "Floating", "constraints": ["FreezeTime"]})");
  EXPECT_TRUE(log().Contains(eng::LogType::Error, "unknown bodyType \"Floating\""));
  EXPECT_TRUE(log().Contains(eng::LogType::Error, "FreezeTime"));
  EXPECT_TRUE(log().Contains(eng::LogType::Error, "Test.prefab: Templated"));
}

TEST_F(PhysicsTemplateTest, CollidersReadTheirShapes) {
  auto* box = Read<eng::BoxCollider2D>(R"({"isTrigger": true, "offset": [1, 2], "size": [3, 4]})");
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->offset(), (eng::Vector2{1.0f, 2.0f}));
  EXPECT_EQ(box->size(), (eng::Vector2{3.0f, 4.0f}));
  // Offset (1, 2) and size (3, 4) give a box from (-0.5, 0) to (2.5, 4), so the point lies just
  // inside its far corner. It is a trigger, which queries hit by default.
  EXPECT_EQ(eng::Physics2D::OverlapPoint({2.4f, 3.9f}), box);

  auto* circle = Read<eng::CircleCollider2D>(R"({"radius": 2.5, "enabled": false})");
  EXPECT_FLOAT_EQ(circle->radius(), 2.5f);
  EXPECT_FALSE(circle->enabled());

  auto* edge = Read<eng::EdgeCollider2D>(R"({"points": [[0, 0], [1, 0], [2, 1]]})");
  EXPECT_EQ(edge->points().size(), 3u);
  EXPECT_EQ(edge->edgeCount(), 2);

  // Points may also come as a flat list: six numbers make three pairs, the last being (0, 3).
  auto* polygon = Read<eng::PolygonCollider2D>(R"({"points": [0, 0, 4, 0, 0, 3]})");
  ASSERT_EQ(polygon->points().size(), 3u);
  EXPECT_EQ(polygon->points()[2], (eng::Vector2{0.0f, 3.0f}));

  // The second pair lacks a number. The whole list is dropped, not just that pair, and the four
  // default points remain.
  auto* bad = Read<eng::PolygonCollider2D>(R"({"points": [[0, 0], [1]]})");
  EXPECT_EQ(bad->points().size(), 4u) << "the default square is kept";
  EXPECT_TRUE(log().Contains(eng::LogType::Error, "\"points\""));
}

}  // namespace

}  // namespace zs::test::physics
