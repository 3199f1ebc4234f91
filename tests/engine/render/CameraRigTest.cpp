/*
 * Drives a camera rig frame by frame and reads back the camera's position to check target
 * following, blending between target sets, the right bound and the shake. Time passes only through
 * Frame, so durations are counted in sixtieths of a second.
 */
#include "engine/render/CameraRig.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

using namespace eng;

namespace {

// Frames of 1/60 s; the rig runs in LateUpdate on scaled time.
class CameraRigTest : public HeadlessRenderTest {
 protected:
  // The rig sits on the camera's own object, so its transform is the camera's position.
  CameraRig* MakeRig() {
    Camera* camera = MakeCamera({}, 0.5f);  // 2 x 1 units in view
    return camera->gameObject().AddComponent<CameraRig>();
  }
  static Transform* MakeTarget(Vector2 at) {
    auto* object = GameObject::Create("Target");
    object->transform().SetPosition({at.x, at.y, 0.0f});
    return &object->transform();
  }
  static Vector3 At(const CameraRig* rig) { return rig->transform().position(); }
};

}  // namespace

TEST_F(CameraRigTest, FollowsTheWeightedMeanOfItsLiveTargetsAndKeepsItsDepth) {
  CameraRig* rig = MakeRig();
  Transform* a = MakeTarget({0.0f, 0.0f});
  Transform* b = MakeTarget({4.0f, 2.0f});
  // Weights 1 and 3 give x = (0 * 1 + 4 * 3) / 4 = 3 and y = (0 * 1 + 2 * 3) / 4 = 1.5.
  rig->SetTargets({{a, 1.0f}, {b, 3.0f}});
  Frame();
  EXPECT_NEAR(At(rig).x, 3.0f, 1e-4f);
  EXPECT_NEAR(At(rig).y, 1.5f, 1e-4f);
  EXPECT_NEAR(At(rig).z, -10.0f, 1e-4f);
  // The target list is not set again, so the rig itself has to drop the destroyed target and its
  // weight from the mean.
  DestroyImmediate(&b->gameObject());
  a->SetPosition({-1.0f, 0.5f, 0.0f});
  Frame();
  EXPECT_NEAR(At(rig).x, -1.0f, 1e-4f);
  EXPECT_NEAR(At(rig).y, 0.5f, 1e-4f);
  DestroyImmediate(&a->gameObject());
  Frame();
  EXPECT_NEAR(At(rig).x, -1.0f, 1e-4f) << "with no target left it stays";
}

TEST_F(CameraRigTest, ANewTargetSetBlendsInLinearlyOverItsTime) {
  CameraRig* rig = MakeRig();
  Transform* a = MakeTarget({0.0f, 0.0f});
  Transform* b = MakeTarget({6.0f, 0.0f});
  rig->SetTargets({{a, 1.0f}});
  Frame();
  rig->SetTargets({{b, 1.0f}}, 1.0f);
  EXPECT_FLOAT_EQ(rig->blendWeight(), 0.0f);
  // 30 frames are 0.5 s of the 1 s blend, halfway from 0 to 6.
  Frame(30);
  EXPECT_NEAR(rig->blendWeight(), 0.5f, 1e-3f);
  EXPECT_NEAR(At(rig).x, 3.0f, 0.01f);
  a->SetPosition({2.0f, 0.0f, 0.0f});  // the old set still counts while blending
  Frame();
  EXPECT_NEAR(At(rig).x, 2.0f + (6.0f - 2.0f) * (31.0f / 60.0f), 0.01f);
  // 30 + 1 + 40 = 71 frames run past the 60 of the blend, so the weight must stop at 1.
  Frame(40);
  EXPECT_FLOAT_EQ(rig->blendWeight(), 1.0f);
  EXPECT_NEAR(At(rig).x, 6.0f, 1e-4f);
}

TEST_F(CameraRigTest, TheViewsRightEdgeStopsAtTheRightBound) {
  CameraRig* rig = MakeRig();
  Transform* a = MakeTarget({10.0f, 0.0f});
  rig->SetRightBound(5.0f);
  rig->SetTargets({{a, 1.0f}});
  Frame();
  EXPECT_NEAR(At(rig).x, 4.0f, 1e-4f) << "half the view width is 1";
  a->SetPosition({2.0f, 0.0f, 0.0f});
  Frame();
  EXPECT_NEAR(At(rig).x, 2.0f, 1e-4f);
}

TEST_F(CameraRigTest, AShakeMovesTheCameraAndLeavesItExactlyWhereItWas) {
  CameraRig* rig = MakeRig();
  rig->transform().SetPosition({1.0f, 2.0f, -10.0f});
  rig->shakeAmplitude = 0.2f;
  rig->shakeDuration = 0.25f;
  rig->Shake();
  float largest = 0.0f;
  // Ten frames last 0.167 s and stay within the 0.25 s shake. The ten after the loop bring the
  // total to 0.333 s, past its end.
  for (int i = 0; i < 10; ++i) {
    Frame();
    largest = std::max(largest, std::fabs(At(rig).x - 1.0f) + std::fabs(At(rig).y - 2.0f));
    EXPECT_LE(std::fabs(At(rig).x - 1.0f), 0.2f + 1e-4f);
  }
  EXPECT_GT(largest, 0.05f);
  Frame(10);
  EXPECT_FALSE(rig->isShaking());
  EXPECT_EQ(At(rig), (Vector3{1.0f, 2.0f, -10.0f}));
}
