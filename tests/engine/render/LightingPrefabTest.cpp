/*
 * Builds a small street scene from a JSON object template and checks that the values in the text
 * arrive in the components. The path runs from registering the component types through parsing and
 * instantiating to one frame, after which the objects are looked up by name under the root. The
 * camera comes from the template too, so MakeCamera is not used.
 */
#include "engine/render/CameraRig.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

using namespace eng;

namespace {

// Vectors are flat number lists: the six numbers of "points" are three x, y pairs with z left at
// 0. Lamp names no lightType on purpose, which puts the default to the test.
constexpr const char* NIGHT_STREET = R"({
  "name": "Street",
  "children": [
    {"name": "Camera", "tag": "MainCamera", "components": [
      {"type": "Camera", "orthographicSize": 0.5},
      {"type": "CameraRig", "rightBound": 12.5, "shakeAmplitude": 0.3, "shakeDuration": 0.4},
      {"type": "Light2D", "lightType": "Global", "color": "#343A58"}]},
    {"name": "Lamp", "components": [
      {"type": "Light2D", "color": "#FFD27F", "intensity": 0.8, "radius": 2.5}]},
    {"name": "Sparks", "components": [
      {"type": "ParticleSystem", "burstCount": 7, "emissionRate": 0, "playOnAwake": true, "startLifetime": 3,
       "gravity": [0, -1], "startColor": "#E0A030", "endSize": 0.5}]},
    {"name": "Wire", "components": [
      {"type": "LineRenderer", "points": [0, 0, 1, 0.5, 2, 0], "width": 0.05, "color": "#E8E4DA"}]}
  ]
})";

}  // namespace

TEST_F(HeadlessRenderTest, LightsParticlesLinesAndTheRigComeFromObjectTemplates) {
  // The template names its components by type strings, so the types have to be registered before
  // it is turned into objects.
  RegisterRenderComponents();
  auto prefab = Prefab::Parse(NIGHT_STREET, "Street.prefab");
  // The null checks on pointers are ASSERT because the lines after them dereference the result; a
  // plain EXPECT would go on and crash.
  ASSERT_NE(prefab, nullptr);
  GameObject* street = Instantiate(*prefab);
  ASSERT_NE(street, nullptr);
  Frame();
  Transform& root = street->transform();
  auto* rig = root.Find("Camera")->gameObject().GetComponent<CameraRig>();
  ASSERT_NE(rig, nullptr);
  EXPECT_FLOAT_EQ(rig->rightBound(), 12.5f);
  EXPECT_FLOAT_EQ(rig->shakeAmplitude, 0.3f);
  auto* ambient = root.Find("Camera")->gameObject().GetComponent<Light2D>();
  ASSERT_NE(ambient, nullptr);
  EXPECT_EQ(ambient->lightType(), Light2DType::Global);
  EXPECT_EQ(ambient->color(), Color::FromBytes(0x34, 0x3a, 0x58));
  auto* lamp = root.Find("Lamp")->gameObject().GetComponent<Light2D>();
  ASSERT_NE(lamp, nullptr);
  // The template gives no type for this light, so Point is the default.
  EXPECT_EQ(lamp->lightType(), Light2DType::Point);
  EXPECT_FLOAT_EQ(lamp->radius(), 2.5f);
  EXPECT_FLOAT_EQ(lamp->intensity(), 0.8f);
  auto* sparks = root.Find("Sparks")->gameObject().GetComponent<ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  // The rate is 0 and the lifetime 3 s, so after a single frame the count is exactly the burst.
  // Without the frame, play on awake might not have run yet.
  EXPECT_EQ(sparks->particleCount(), 7) << "played on start with its burst";
  EXPECT_EQ(sparks->gravity, (Vector2{0.0f, -1.0f}));
  auto* wire = root.Find("Wire")->gameObject().GetComponent<LineRenderer>();
  ASSERT_NE(wire, nullptr);
  ASSERT_EQ(wire->positionCount(), 3);
  // The second point comes from the third and fourth numbers of the list.
  EXPECT_EQ(wire->points()[1], (Vector3{1.0f, 0.5f, 0.0f}));
  EXPECT_FLOAT_EQ(wire->width(), 0.05f);
}
