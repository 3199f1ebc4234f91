/*
 * Checks the camera's conversions between world and screen, the choice of the main camera and the
 * clearing of the frame. The pixel figures rest on the fixture's 200 x 100 surface and on cameras
 * placed at z = -10. The tests of the main camera count on starting without any camera, since a
 * leftover one could be chosen instead.
 */
#include "engine/app/Screen.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

using namespace eng;

namespace {

class CameraTest : public HeadlessRenderTest {};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(CameraTest, ScreenPointsArePixelsFromTheTopLeftWithYDown) {
  Camera* camera = MakeCamera({1.0f, 2.0f});
  EXPECT_EQ(camera->pixelWidth(), WIDTH);
  EXPECT_EQ(camera->pixelHeight(), HEIGHT);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 100.0f);
  // The third screen value is the depth in front of the camera: from z = -10 to a point at z = 0
  // it is 10. ScreenToWorldPoint needs that same depth to get back to z = 0.
  ExpectNear(camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f}), {100.0f, 50.0f, 10.0f});
  ExpectNear(camera->WorldToScreenPoint({0.0f, 2.5f, 0.0f}), {0.0f, 0.0f, 10.0f});   // top-left corner
  ExpectNear(camera->WorldToScreenPoint({2.0f, 1.5f, 0.0f}), {200.0f, 100.0f, 10.0f});  // bottom-right
  ExpectNear(camera->ScreenToWorldPoint({0.0f, 100.0f, 10.0f}), {0.0f, 1.5f, 0.0f});
  // The rectangle starts at its lower-left corner in world units: (1, 2) minus the half extents
  // (1, 0.5) gives (0, 1.5).
  const Rect view = camera->viewRect();
  EXPECT_NEAR(view.x, 0.0f, 1e-4f);
  EXPECT_NEAR(view.y, 1.5f, 1e-4f);
  EXPECT_NEAR(view.width, 2.0f, 1e-4f);
  EXPECT_NEAR(view.height, 1.0f, 1e-4f);
}

TEST_F(CameraTest, WorldToScreenAndBackIsTheSamePoint) {
  struct Case {
    Vector2 cameraAt;
    float orthographicSize;
    Vector3 world;
  };
  const Case cases[] = {
      {{0, 0}, 0.5f, {0.3f, -0.2f, 0}},   {{5, -3}, 3.6f, {7.25f, 1.0f, 2}},
      {{-2, 8}, 10.0f, {-40, 30, -1}},    {{0.1f, 0.2f}, 0.05f, {0.11f, 0.19f, 0}},
  };
  for (const Case& c : cases) {
    // The reset keeps the previous row's camera out of this one. It also detaches the device,
    // which must be set again so that pixel sizes come from the surface.
    Runtime::Reset();
    Runtime::instance().GetSystem<RenderSystem>().SetDevice(mDevice);
    Camera* camera = MakeCamera(c.cameraAt, c.orthographicSize);
    const Vector3 screen = camera->WorldToScreenPoint(c.world);
    // The allowed error grows with the view, since a larger view spreads more world units over the
    // same pixels: size 10 allows 0.01.
    ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-3f * std::max(1.0f, c.orthographicSize));
  }
}

TEST_F(CameraTest, WithoutADeviceTheScreenSizeIsUsed) {
  Runtime::instance().GetSystem<RenderSystem>().SetDevice(nullptr);
  Camera* camera = MakeCamera();
  EXPECT_EQ(camera->pixelWidth(), Screen::width());
  EXPECT_EQ(camera->pixelHeight(), Screen::height());
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabledOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = GameObject::Create("First")->AddComponent<Camera>();
  auto* second = GameObject::Create("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  second->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  // Switching off the whole object must rule a camera out just as disabling the component does.
  // The first camera stays inactive from here on, so destroying the second leaves none.
  first->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  second->SetEnabled(true);
  EXPECT_EQ(Camera::main(), second);
  DestroyImmediate(&second->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheFrameIsClearedWithTheMainCamerasBackground) {
  // Created first but without the tag, this camera would turn the frame red if creation order
  // decided.
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  other->SetBackgroundColor(Color::red());
  MakeCamera({}, 0.5f, Color::FromBytes(0, 128, 0));
  Frame();
  EXPECT_TRUE(Near(Pixel(0, 0), Color::FromBytes(0, 128, 0)));
  EXPECT_TRUE(Near(Pixel(199, 99), Color::FromBytes(0, 128, 0)));
}
