/*
 * Checks how anchors, pivot, size delta and anchored position become a rectangle on a 1280 x 720
 * canvas. One parameterized test runs a table of layouts and compares the world, local and screen
 * rectangles; single tests cover a scaled parent, a transform moved directly and a change of
 * screen size. World rectangles measure y upwards from the bottom and screen rectangles measure it
 * downwards from the top, so expected values can't be swapped between the two.
 */
#include "tests/engine/ui/UiTestFixture.h"

#include <ostream>

using namespace eng;

namespace {

struct LayoutCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
  Rect world;  // screen pixels from the lower-left corner on the 1280 x 720 canvas
};

// GoogleTest finds this overload through the argument's namespace and shows the case name in
// failure messages; without it the struct would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to an existing fixture, where TestWithParam would bring in
// a second ::testing::Test base.
class RectTransformLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};
class RectTransformTest : public UiTest {};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << ::testing::PrintToString(actual);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << ::testing::PrintToString(actual);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << ::testing::PrintToString(actual);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << ::testing::PrintToString(actual);
}

}  // namespace

TEST_P(RectTransformLayout, AnchorsPivotAndSizeGiveTheRectangle) {
  const LayoutCase& c = GetParam();
  Canvas* canvas = MakeCanvas();
  auto* object = GameObject::Create("Element", &canvas->transform());
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors(c.anchorMin, c.anchorMax);
  rect->SetPivot(c.pivot);
  rect->SetSizeDelta(c.sizeDelta);
  rect->SetAnchoredPosition(c.anchoredPosition);

  ExpectRect(rect->WorldRect(), c.world);
  const Rect local = rect->rect();
  // The local rectangle has its origin at the pivot: a centred pivot on 100 x 50 gives (-50, -25).
  // World sizes can stand in for local ones because nothing is scaled here.
  EXPECT_NEAR(local.x, -c.pivot.x * c.world.width, 1e-3f);
  EXPECT_NEAR(local.y, -c.pivot.y * c.world.height, 1e-3f);
  const Rect screen = rect->ScreenRect();
  // Centred ends at world y 385, so its top edge lies 720 - 385 = 335 pixels below the top of the
  // screen.
  EXPECT_NEAR(screen.y, 720.0f - c.world.yMax(), 1e-3f);
  EXPECT_EQ(rect->anchoredPosition(), c.anchoredPosition);
}

// With stretched anchors the size delta is added to the anchored span: 1280 - 20 = 1260 and 720 -
// 40 = 680, and the centred pivot leaves margins of 10 and 20. TopRight puts its pivot at (1270,
// 710) and extends left and down to (1170, 660).
INSTANTIATE_TEST_SUITE_P(
    Table, RectTransformLayout,
    ::testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        LayoutCase{"PivotCorner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {650, 380, 100, 50}},
        LayoutCase{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {5, 5, 10, 10}},
        LayoutCase{"TopRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
        LayoutCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        LayoutCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
        LayoutCase{"StretchedPivotLeft", {0, 0}, {1, 1}, {0, 0}, {10, 0}, {-20, 0}, {10, 0, 1260, 720}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ChildAnchorsFollowAScaledParent) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeElement("Panel", canvas, {0, 0}, {200, 200});
  panel->transform().SetLocalScale({2, 2, 1});
  auto* corner = GameObject::Create("Corner", &panel->transform())->AddComponent<RectTransform>();
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({20, 20});
  corner->SetAnchoredPosition({0, 0});
  ExpectRect(panel->WorldRect(), {440, 160, 400, 400});
  // The corner's pivot sits on the panel's top right at (840, 560), and its 20 units double to 40
  // with the parent's scale.
  ExpectRect(corner->WorldRect(), {800, 520, 40, 40});
}

TEST_F(RectTransformTest, MovingTheTransformShiftsTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rect = MakeElement("Icon", canvas, {10, 20}, {50, 50});
  rect->transform().SetPosition({700, 400, 0});  // a tween or a copy placed on screen
  // Measured from the canvas centre (640, 360): 700 - 640 = 60 and 400 - 360 = 40.
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{60, 40}));
  ExpectRect(rect->WorldRect(), {675, 375, 50, 50});
  // New anchors keep the anchored position against the new anchor point.
  rect->SetAnchors({0, 0}, {0, 0});
  // The pivot is now (60, 40) from the lower-left corner; half of 50 comes off both.
  ExpectRect(rect->WorldRect(), {35, 15, 50, 50});
}

TEST_F(RectTransformTest, CanvasMatchesTheScreenHeightAndFollowsItsWidth) {
  Canvas* canvas = MakeCanvas();
  auto* right = GameObject::Create("RightEdge", &canvas->transform())->AddComponent<RectTransform>();
  right->SetAnchors({1, 0.5f}, {1, 0.5f});
  right->SetPivot({1, 0.5f});
  right->SetSizeDelta({100, 100});
  right->SetAnchoredPosition({0, 0});
  ui().Layout();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  ExpectRect(right->ScreenRect(), {1180, 310, 100, 100});

  // Half the height: half the scale; a wider screen gives a wider canvas.
  Screen::SetSize(960, 360);
  ui().Layout();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // Pixels divided by the scale: 960 / 0.5 = 1920 and 360 / 0.5 = 720.
  EXPECT_EQ(canvas->size(), (Vector2{1920, 720}));
  // 100 units are 50 pixels now, so the left edge is 960 - 50 = 910 and the top (360 - 50) / 2 =
  // 155.
  ExpectRect(right->ScreenRect(), {910, 155, 50, 50});
  EXPECT_EQ(right->anchoredPosition(), (Vector2{0, 0}));
}
