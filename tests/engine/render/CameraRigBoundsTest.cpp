/*
 * Moves one target through a table of positions and boxes, steps one frame per row and compares
 * where the camera ends. One rig and one target serve the whole table, so a row sets both position
 * and bounds before its frame, and the last row's state carries over into the check after the
 * loop.
 */
#include "engine/render/CameraRig.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

using namespace eng;

namespace {

// The camera shows 2 x 1 units; bounds keep that view inside a world box.
class CameraRigBoundsTest : public HeadlessRenderTest {};

}  // namespace

TEST_F(CameraRigBoundsTest, TheViewStaysInsideTheBoundsAndCentresWhereTheyAreNarrower) {
  struct Case {
    Vector2 target;
    Rect bounds;
    Vector2 expected;
  };
  const Case cases[] = {
      {{5.0f, 5.0f}, {0.0f, 0.0f, 10.0f, 10.0f}, {5.0f, 5.0f}},     // well inside: follows
      {{0.2f, 0.1f}, {0.0f, 0.0f, 10.0f, 10.0f}, {1.0f, 0.5f}},     // lower-left corner
      {{9.9f, 9.9f}, {0.0f, 0.0f, 10.0f, 10.0f}, {9.0f, 9.5f}},     // upper-right corner
      {{3.0f, 4.0f}, {0.0f, 0.0f, 1.5f, 10.0f}, {0.75f, 4.0f}},     // narrower than the view: centred
  };
  // Size 0.5 is half the view height, so the half extents are 1 and 0.5. That is why a target at
  // (0.2, 0.1) leaves the camera at (1, 0.5).
  Camera* camera = MakeCamera({}, 0.5f);
  auto* rig = camera->gameObject().AddComponent<CameraRig>();
  auto* target = GameObject::Create("Target");
  rig->SetTargets({{&target->transform(), 1.0f}});
  for (const Case& c : cases) {
    target->transform().SetPosition({c.target.x, c.target.y, 0.0f});
    rig->SetBounds(c.bounds);
    Frame();
    EXPECT_NEAR(rig->transform().position().x, c.expected.x, 1e-4f) << c.target.x << "," << c.target.y;
    EXPECT_NEAR(rig->transform().position().y, c.expected.y, 1e-4f) << c.target.x << "," << c.target.y;
  }
  // The last row held x at 0.75, the middle of a box 1.5 wide. Without bounds the camera must
  // reach the target's own x of 3.
  rig->ClearBounds();
  Frame();
  EXPECT_NEAR(rig->transform().position().x, 3.0f, 1e-4f);
}
