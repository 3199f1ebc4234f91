/*
 * Tests the small components that fit, shake and follow the main camera, and the one that limits
 * screen rotation. Each camera test builds its own tagged camera, adds the component under test
 * and reads back the size, position or parent. Where a component acts as soon as it becomes
 * active, its object is switched off first, the fields are set, and switching it on triggers the
 * work. Screen size and orientation are global, so the tests that change them put them back at the
 * end.
 */
#include "engine/app/Screen.h"
#include "engine/app/ScreenOrientation.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "game/scenes/fx/CameraAdjustSize.h"
#include "game/scenes/fx/CameraFX.h"
#include "game/scenes/fx/QFFixCamera.h"
#include "game/scenes/fx/QFParallaxTarget.h"
#include "game/scenes/fx/SetScreenAutoRoation.h"
#include "game/scenes/fx/ShakeCamera.h"
#include "tests/game/scenes/SceneFxTest.h"

namespace {

class CameraFitTest : public SceneFxTest {
 protected:
  static eng::Camera* MakeCamera(eng::Vector3 at = {0.0f, 0.0f, -10.0f}) {
    auto* object = eng::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(at);
    return object->AddComponent<eng::Camera>();
  }
};

struct FitCase {
  int width;
  int height;
  float size;
  float x;
  float y;
};

}  // namespace

TEST_F(CameraFitTest, FixHeightShowsOnePixelPerUnitFromTheLowerLeftCorner) {
  const int oldWidth = eng::Screen::width();
  const int oldHeight = eng::Screen::height();
  // The size is half the screen height and the camera moves to half the width and height, which
  // puts the lower left corner at the origin. Halves are whole numbers: 1023x767 gives 511 and
  // 383, not 511.5 and 383.5. The z of -10 has to survive.
  const FitCase cases[] = {{1280, 720, 360, 640, 360}, {1024, 768, 384, 512, 384}, {1023, 767, 383, 511, 383}};
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    eng::Screen::SetSize(c.width, c.height);
    eng::Camera* camera = MakeCamera({3.0f, 4.0f, -10.0f});
    camera->gameObject().AddComponent<QFFixCamera>();
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size);
    EXPECT_EQ(camera->transform().position(), (eng::Vector3{c.x, c.y, -10.0f}));
    EXPECT_EQ(camera->gameObject().GetComponent<QFFixCamera>(), nullptr) << "it removes itself";
    // Removed at once, so that the next round does not start with two objects tagged as the main
    // camera.
    eng::DestroyImmediate(&camera->gameObject());
  }
  eng::Screen::SetSize(oldWidth, oldHeight);
}

TEST_F(CameraFitTest, FixWidthChangesNothingAndAMissingCameraIsAnError) {
  eng::Camera* camera = MakeCamera({3.0f, 4.0f, -10.0f});
  camera->SetOrthographicSize(5.0f);
  // Inactive while the component is added, so that fixType is already FIX_WIDTH when the component
  // first runs.
  camera->gameObject().SetActive(false);
  camera->gameObject().AddComponent<QFFixCamera>()->fixType = QFFixCamera::FixType::FIX_WIDTH;
  auto* bare = eng::GameObject::Create("NoCamera");
  bare->SetActive(false);
  bare->AddComponent<QFFixCamera>();
  int errors = 0;
  // The hook is in place only around the two activations and counts errors alone. A total of
  // exactly 1 means that the object without a camera reports once and the FIX_WIDTH camera not at
  // all. It is removed before the checks, since it refers to a local variable.
  const int hook = eng::Log::AddHook([&](const std::string&, const std::string&, eng::LogType type) {
    errors += type == eng::LogType::Error ? 1 : 0;
  });
  camera->gameObject().SetActive(true);
  bare->SetActive(true);
  eng::Log::RemoveHook(hook);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
  EXPECT_EQ(camera->transform().position(), (eng::Vector3{3.0f, 4.0f, -10.0f}));
  EXPECT_EQ(errors, 1);
}

TEST_F(CameraFitTest, AdjustSizeLockHeightScalesTheSizeBy1242OverTheDesignHeight) {
  struct Case {
    CameraAdjustSize::ADJUST_TYPE type;
    int devHeight;
    float expected;
  };
  // With a design height of 720 the factor is 1242 / 720 = 1.725, so a size of 5 becomes 8.625. At
  // 1242 the factor is 1, and LOCK_WIDTH leaves the size alone whatever the height.
  const Case cases[] = {{CameraAdjustSize::ADJUST_TYPE::LOCK_HEIGHT, 720, 5.0f * 1.725f},
                        {CameraAdjustSize::ADJUST_TYPE::LOCK_HEIGHT, 1242, 5.0f},
                        {CameraAdjustSize::ADJUST_TYPE::LOCK_WIDTH, 720, 5.0f}};
  for (const Case& c : cases) {
    eng::Camera* camera = MakeCamera();
    camera->SetOrthographicSize(5.0f);
    camera->gameObject().SetActive(false);
    auto* adjust = camera->gameObject().AddComponent<CameraAdjustSize>();
    adjust->adjustType = c.type;
    adjust->devHeight = c.devHeight;
    camera->gameObject().SetActive(true);
    EXPECT_NEAR(camera->orthographicSize(), c.expected, 1e-4f);
    eng::DestroyImmediate(&camera->gameObject());
  }
}

TEST_F(CameraFitTest, ShakeFromThePoolMovesTheCameraAndRestoresIt) {
  eng::Camera* camera = MakeCamera({2.0f, 1.0f, -10.0f});
  auto* rig = camera->gameObject().AddComponent<eng::CameraRig>();
  rig->shakeAmplitude = 0.5f;
  rig->shakeDuration = 0.3f;
  auto* blast = eng::GameObject::Create("Blast");
  blast->SetActive(false);
  blast->AddComponent<ShakeCamera>();
  // Two rounds, because a pooled object is switched on again and again: the shake has to start on
  // each activation, not just on the first.
  for (int round = 0; round < 2; ++round) {
    blast->SetActive(true);  // taken from the pool
    EXPECT_TRUE(rig->isShaking());
    bool moved = false;
    // Looks at each frame instead of only the last, as the camera is back at rest by then. At 60
    // frames a second, 30 frames last 0.5 s, longer than the 0.3 s shake.
    for (int i = 0; i < 30; ++i) {
      Frame();
      moved = moved || camera->transform().position() != eng::Vector3{2.0f, 1.0f, -10.0f};
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(rig->isShaking());
    EXPECT_EQ(camera->transform().position(), (eng::Vector3{2.0f, 1.0f, -10.0f}));
    blast->SetActive(false);  // back to the pool
  }
  auto* quiet = eng::GameObject::Create("Quiet");
  quiet->SetActive(false);
  quiet->AddComponent<ShakeCamera>()->isShakeOnStart = false;
  quiet->SetActive(true);
  // The rig was at rest after the last round, so a shake seen here could only come from the new
  // object.
  EXPECT_FALSE(rig->isShaking());
}

TEST_F(CameraFitTest, ParallaxLayersAndCameraChildrenMoveWithTheCamera) {
  eng::Camera* camera = MakeCamera({0.0f, 0.0f, -10.0f});
  auto* far = eng::GameObject::Create("Far");
  far->transform().SetPosition({5.0f, 2.0f, 3.0f});
  far->SetActive(false);
  auto* parallax = far->AddComponent<QFParallaxTarget>();
  parallax->enableXDirection = true;
  parallax->enableYDirection = false;
  parallax->movePercent = 0.25f;
  // The layer becomes active while the camera is still at the origin, so the move to (4, 8) below
  // happens under its eyes.
  far->SetActive(true);
  auto* hud = eng::GameObject::Create("Hud");
  hud->AddComponent<CameraFX>();
  camera->transform().SetPosition({4.0f, 8.0f, -10.0f});
  Frame();
  // Only x changes, from 5 to 3. The y stays at 2 although the camera rose by 8, because
  // enableYDirection is off.
  EXPECT_EQ(far->transform().position(), (eng::Vector3{3.0f, 2.0f, 3.0f}));
  EXPECT_EQ(hud->transform().parent(), &camera->transform());
  // CameraFX is needed only once: after hanging its object under the camera it removes itself.
  EXPECT_EQ(hud->GetComponent<CameraFX>(), nullptr);
}

TEST_F(CameraFitTest, AutoRotationIsLimitedToTheLandscapeOrientations) {
  // The flags are static, so they are reset before the test, to start from known values, and after
  // it, to leave nothing for the next one.
  eng::ScreenOrientation::Reset();
  eng::GameObject::Create("Orientation")->AddComponent<SetScreenAutoRoation>();
  EXPECT_TRUE(eng::ScreenOrientation::autoRotate());
  EXPECT_FALSE(eng::ScreenOrientation::autorotateToPortrait());
  EXPECT_FALSE(eng::ScreenOrientation::autorotateToPortraitUpsideDown());
  EXPECT_TRUE(eng::ScreenOrientation::autorotateToLandscapeLeft());
  EXPECT_TRUE(eng::ScreenOrientation::autorotateToLandscapeRight());
  eng::ScreenOrientation::Reset();
}
