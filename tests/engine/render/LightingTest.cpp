/*
 * Renders lights, lines and particles and checks single pixels against colours worked out by hand.
 * The fixture's view maps 100 pixels to one unit with the origin at pixel (100, 50), which ties
 * the world positions to the pixels read. The last test swaps in a larger surface of its own,
 * saves a picture and then gives the fixture's device back.
 */
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

#include <filesystem>

using namespace eng;

namespace {

class LightingTest : public HeadlessRenderTest {
 protected:
  // The radius and position are set for a Global light too, though such a light covers the whole
  // frame and its tests leave both at their defaults.
  Light2D* MakeLight(Light2DType type, Color color, Vector2 at = {}, float radius = 1.0f) {
    auto* object = GameObject::Create("Light");
    object->transform().SetPosition({at.x, at.y, 0.0f});
    auto* light = object->AddComponent<Light2D>();
    light->SetLightType(type);
    light->SetColor(color);
    light->SetRadius(radius);
    return light;
  }
};

}  // namespace

TEST_F(LightingTest, TheGlobalLightMultipliesTheWholeFrame) {
  MakeCamera({}, 0.5f, Color::FromBytes(200, 100, 50));
  MakeSprite("White", SolidSprite(Color::white(), 20));
  MakeLight(Light2DType::Global, {0.5f, 0.25f, 1.0f, 1.0f});
  Frame();
  // White shows the light's colour itself. The background is multiplied per channel: (200, 100,
  // 50) by (0.5, 0.25, 1) gives (100, 25, 50).
  EXPECT_TRUE(Near(Pixel(100, 50), {0.5f, 0.25f, 1.0f, 1.0f}));
  EXPECT_TRUE(Near(Pixel(5, 5), {100 / 255.0f, 25 / 255.0f, 50 / 255.0f, 1.0f}));
}

TEST_F(LightingTest, OnlyTheFirstEnabledGlobalLightCountsAndNoneLeavesTheSceneUnlit) {
  MakeCamera({}, 0.5f, Color::white());
  Light2D* first = MakeLight(Light2DType::Global, {0.5f, 0.5f, 0.5f, 1.0f});
  // The second light is black, so if both counted the frame would be black and not half grey.
  MakeLight(Light2DType::Global, {0.0f, 0.0f, 0.0f, 1.0f});
  Frame();
  EXPECT_TRUE(Near(Pixel(10, 10), {0.5f, 0.5f, 0.5f, 1.0f}));
  first->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(Pixel(10, 10), Color::black()));
  DestroyImmediate(&first->gameObject());
  // Having no global light must differ from having a black one: once the remaining lights are
  // gone, the white background comes out unchanged.
  for (Light2D* l : Runtime::instance().GetSystem<RenderSystem>().Lights()) DestroyImmediate(&l->gameObject());
  Frame();
  EXPECT_TRUE(Near(Pixel(10, 10), Color::white()));
}

TEST_F(LightingTest, APointLightAddsASoftDiscOverTheAmbientDark) {
  MakeCamera({}, 0.5f, Color::white());
  MakeLight(Light2DType::Global, {0.1f, 0.1f, 0.1f, 1.0f});
  // The centre (-0.5, 0) is pixel (50, 50) and the radius 0.4 covers 40 pixels. The edge sample,
  // 30 pixels out, lies at three quarters of the radius; the outside one is 100 pixels away.
  MakeLight(Light2DType::Point, {1.0f, 0.5f, 0.0f, 1.0f}, {-0.5f, 0.0f}, 0.4f);
  Frame();
  const Color centre = Pixel(50, 50);
  const Color edge = Pixel(50 + 30, 50);
  const Color outside = Pixel(150, 50);
  EXPECT_GT(centre.r, 0.9f);
  // Point light adds to the ambient light: green is 0.1 + 0.5 = 0.6, while red would be 1.1 and is
  // held at 1 by the surface.
  EXPECT_NEAR(centre.g, 0.6f, 0.05f);
  EXPECT_LT(edge.r, centre.r - 0.2f) << "the light fades toward its rim";
  EXPECT_GT(edge.r, outside.r);
  EXPECT_TRUE(Near(outside, {0.1f, 0.1f, 0.1f, 1.0f}));
}

TEST_F(LightingTest, ALineFillsItsWidthAlongItsPoints) {
  MakeCamera();
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  // In pixels the line runs along row 50 from column 20 to 180, then turns up to row 10.
  line->SetPositions({{-0.8f, 0.0f, 0.0f}, {0.8f, 0.0f, 0.0f}, {0.8f, 0.4f, 0.0f}});
  line->SetWidth(0.1f);
  line->SetColor(Color::red());
  Frame();
  EXPECT_TRUE(Near(Pixel(40, 50), Color::red()));
  // A width of 0.1 is 10 pixels, 5 on either side of row 50, so row 53 is inside and row 60 is
  // not.
  EXPECT_TRUE(Near(Pixel(100, 53), Color::red()));
  EXPECT_TRUE(Near(Pixel(180, 20), Color::red())) << "the second segment goes up";
  EXPECT_TRUE(Near(Pixel(100, 60), BACKGROUND)) << "outside the width";
  EXPECT_TRUE(Near(Pixel(10, 50), BACKGROUND)) << "before the first point";
  const Rect b = line->bounds();
  // The bounds reach half the width beyond the points: -0.8 - 0.05 = -0.85 and 0.4 + 0.05 = 0.45.
  EXPECT_NEAR(b.xMin(), -0.85f, 1e-4f);
  EXPECT_NEAR(b.yMax(), 0.45f, 1e-4f);
}

TEST_F(LightingTest, ANightSceneWithLightsParticlesAndALineMakesAScreenshot) {
  // 640 x 360 at 100 pixels per unit: the view is 6.4 x 3.6 units around the origin.
  auto big = RenderDevice::CreateHeadless(640, 360);
  ASSERT_NE(big, nullptr);
  // The new device goes in before the camera is made, so the view is measured on it: 360 / (2 *
  // 1.8) = 100 pixels per unit.
  Runtime::instance().GetSystem<RenderSystem>().SetDevice(big.get());
  MakeCamera({}, 1.8f, Color::FromBytes(0x9a, 0xa0, 0xaa));
  MakeSprite("Ground", Sprite::Create(Texture::Solid(640, 80, Color::FromBytes(0x6b, 0x71, 0x7d))), {0, -1.4f, 0});
  MakeSprite("Wall", Sprite::Create(Texture::Solid(120, 200, Color::FromBytes(0x8a, 0x5a, 0x3c))), {0.3f, -0.0f, 0});
  MakeLight(Light2DType::Global, Color::FromBytes(0x34, 0x3a, 0x58));
  auto* warm1 = MakeLight(Light2DType::Point, Color::FromBytes(0xff, 0xd2, 0x7f), {-1.9f, 0.2f}, 1.1f);
  auto* warm2 = MakeLight(Light2DType::Point, Color::FromBytes(0xff, 0xe9, 0xb0), {1.9f, 0.2f}, 0.9f);
  warm1->SetIntensity(0.9f);
  warm2->SetIntensity(0.8f);
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  sparks->transform().SetPosition({0.0f, 0.4f, 0.0f});
  sparks->emissionRate = 0.0f;
  // Nothing here calls Play, so the burst depends on the system playing by itself on awake, which
  // is its default.
  sparks->burstCount = 60;
  sparks->startSpeed = 2.0f;
  sparks->startLifetime = 2.0f;
  sparks->gravity = {0.0f, -2.0f};
  sparks->startSize = 0.12f;
  sparks->endSize = 0.05f;
  sparks->startColor = Color::FromBytes(0xe0, 0xa0, 0x30);
  sparks->endColor = Color::FromBytes(0xc0, 0x39, 0x2b);
  auto* line = GameObject::Create("Wire")->AddComponent<LineRenderer>();
  line->SetPositions({{-3.2f, 1.4f, 0}, {-1.0f, 1.0f, 0}, {1.0f, 1.0f, 0}, {3.2f, 1.4f, 0}});
  line->SetWidth(0.05f);
  line->SetColor(Color::FromBytes(0xe8, 0xe4, 0xda));
  Frame(20);
  // 20 frames are 0.33 s, well under the 2 s lifetime, so the whole burst is still alive.
  EXPECT_EQ(sparks->particleCount(), 60);
  // Pixel (130, 160) is world (-1.9, 0.2), the centre of the first warm light. Pixel (320, 10) is
  // world (0, 1.7), above the wire and outside both lamp radii.
  const Color lit = big->ReadPixel(130, 160);
  const Color dark = big->ReadPixel(320, 10);
  EXPECT_GT(lit.r, dark.r + 0.3f) << "a warm light shows through the night";
  const std::filesystem::path file = std::filesystem::path(ZS_BINARY_DIR) / "screenshots" / "night_lights.png";
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(big->SaveScreenshot(file));
  // The size check only catches an empty or cut-off file; the picture itself is not compared.
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  // The big surface is freed at the end of this test, so the render system must stop pointing to
  // it first.
  Runtime::instance().GetSystem<RenderSystem>().SetDevice(mDevice);
}
