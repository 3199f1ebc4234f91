/*
 * Checks where layout groups put their children, and how a scroll view works with content that
 * grows to fit its rows. The table builds a panel with children of given sizes, adds one group,
 * runs the layout and compares world rectangles. The later tests let frames do the layout and use
 * pointer scripts to drag and tap. World y grows upwards, while pointer y grows downwards from the
 * top of the screen.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestFixture.h"

#include <functional>
#include <ostream>

using namespace eng;

namespace {

// A 300 x 400 panel at the screen's centre: world x 490..790, y 160..560.
class LayoutGroupTest : public UiTest {
 public:
  RectTransform* panel = nullptr;
  // Kept in order of creation, which stays the same when a test changes the sibling order in the
  // hierarchy.
  std::vector<RectTransform*> children;

  void Build(const std::vector<Vector2>& sizes) {
    Canvas* canvas = MakeCanvas();
    panel = MakeElement("Panel", canvas, {0, 0}, {300, 400});
    for (size_t i = 0; i < sizes.size(); ++i) {
      children.push_back(MakeElement("Item" + std::to_string(i), panel, {0, 0}, sizes[i]));
    }
  }
};

struct GroupCase {
  const char* name;
  std::vector<Vector2> sizes;
  std::function<void(GameObject&)> addGroup;
  std::vector<Rect> rects;  // world rectangles of the children after layout
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class LayoutGroupTable : public LayoutGroupTest, public ::testing::WithParamInterface<GroupCase> {};

VerticalLayoutGroup* Vertical(GameObject& o) {
  auto* g = o.AddComponent<VerticalLayoutGroup>();
  // The first two values are the sides and the last two the top and bottom. In the 300 x 400 panel
  // this leaves x 500..780 and y 180..540 for the children.
  g->SetPadding({10, 10, 20, 20});
  g->SetSpacing(5);
  return g;
}

HorizontalLayoutGroup* Horizontal(GameObject& o) {
  auto* g = o.AddComponent<HorizontalLayoutGroup>();
  g->SetPadding({10, 10, 20, 20});
  g->SetSpacing(5);
  return g;
}

GridLayoutGroup* Grid(GameObject& o) {
  auto* g = o.AddComponent<GridLayoutGroup>();
  g->SetPadding({10, 10, 10, 10});
  g->SetCellSize({50, 50});
  g->SetSpacing({10, 10});
  return g;
}

const std::vector<Vector2> THREE{{100, 50}, {80, 30}, {200, 40}};
const std::vector<Vector2> SIX(6, Vector2{20, 20});

}  // namespace

TEST_P(LayoutGroupTable, PlacesTheChildren) {
  const GroupCase& c = GetParam();
  Build(c.sizes);
  c.addGroup(panel->gameObject());
  ui().Layout();
  ASSERT_EQ(children.size(), c.rects.size());
  for (size_t i = 0; i < children.size(); ++i) {
    // An inactive child has no place in the layout, so its entry in the table is an empty
    // rectangle that only keeps the two lists the same length.
    if (!children[i]->gameObject().activeSelf()) continue;
    EXPECT_EQ(children[i]->WorldRect(), c.rects[i]) << "child " << i;
  }
}

// In the vertical stack the first child hangs from y 540: 540 - 50 = 490, then 490 - 5 - 30 = 455
// and 455 - 5 - 40 = 410. The horizontal row is wider than the panel and runs past its edge
// instead of shrinking. The grid ignores the children's own 20 x 20 size. Four cells and three
// gaps take 230 of the 280 units, and a fifth cell would need 290, so the row wraps after four.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutGroupTable,
    ::testing::Values(
        GroupCase{"VerticalStacksDown", THREE, [](GameObject& o) { Vertical(o); },
                  {{500, 490, 100, 50}, {500, 455, 80, 30}, {500, 410, 200, 40}}},
        GroupCase{"VerticalCentred", THREE,
                  [](GameObject& o) { Vertical(o)->SetChildAlignment(TextAnchor::UpperCenter); },
                  {{590, 490, 100, 50}, {600, 455, 80, 30}, {540, 410, 200, 40}}},
        GroupCase{"VerticalControlsWidth", THREE,
                  [](GameObject& o) { Vertical(o)->SetChildControlWidth(true); },
                  {{500, 490, 280, 50}, {500, 455, 280, 30}, {500, 410, 280, 40}}},
        GroupCase{"VerticalAtTheBottom", THREE,
                  [](GameObject& o) { Vertical(o)->SetChildAlignment(TextAnchor::LowerLeft); },
                  // 130 units of children and spacing end at the bottom padding (y 180).
                  {{500, 260, 100, 50}, {500, 225, 80, 30}, {500, 180, 200, 40}}},
        GroupCase{"HorizontalGoesRight", THREE, [](GameObject& o) { Horizontal(o); },
                  {{500, 490, 100, 50}, {605, 510, 80, 30}, {690, 500, 200, 40}}},
        GroupCase{"GridFillsRows", SIX, [](GameObject& o) { Grid(o); },
                  {{500, 500, 50, 50}, {560, 500, 50, 50}, {620, 500, 50, 50}, {680, 500, 50, 50},
                   {500, 440, 50, 50}, {560, 440, 50, 50}}},
        GroupCase{"GridFixedColumns", SIX,
                  [](GameObject& o) {
                    auto* g = Grid(o);
                    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
                    g->SetConstraintCount(2);
                  },
                  {{500, 500, 50, 50}, {560, 500, 50, 50}, {500, 440, 50, 50}, {560, 440, 50, 50},
                   {500, 380, 50, 50}, {560, 380, 50, 50}}},
        GroupCase{"InactiveChildLeavesNoGap", THREE,
                  [](GameObject& o) {
                    Vertical(o);
                    o.transform().GetChild(1)->gameObject().SetActive(false);
                  },
                  {{500, 490, 100, 50}, {}, {500, 445, 200, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutGroupTest, NewChildrenAndSiblingOrderAreLaidOutOnTheNextFrame) {
  Build(THREE);
  Vertical(panel->gameObject());
  Frame();
  // The 40 high child now comes first, at 540 - 40 = 500, and the 50 high one follows at 500 - 5 -
  // 50 = 445.
  children[2]->transform().SetAsFirstSibling();
  Frame();
  EXPECT_EQ(children[2]->WorldRect(), (Rect{500, 500, 200, 40}));
  EXPECT_EQ(children[0]->WorldRect(), (Rect{500, 445, 100, 50}));
}

TEST_F(LayoutGroupTest, FitterGrowsTheContentAndDragsScrollIt) {
  Canvas* canvas = MakeCanvas();
  // A 200 x 100 viewport at the centre: screen x 540..740, y 310..410.
  RectTransform* viewport = MakeElement("List", canvas, {0, 0}, {200, 100});
  viewport->gameObject().AddComponent<Image>();
  viewport->gameObject().AddComponent<RectMask2D>();
  auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  auto* content = GameObject::Create("Content", &viewport->transform())->AddComponent<RectTransform>();
  // The content stretches across the viewport's width and hangs from its top edge. With the pivot
  // at the top, growing in height extends it downwards and leaves the first row in place.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* rows = content->gameObject().AddComponent<VerticalLayoutGroup>();
  rows->SetChildControlWidth(true);
  // The fitter takes its height from the group's preferred size, five rows of 40, which makes 200.
  // Half of that does not fit in the viewport, so there are 100 units to scroll.
  content->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  std::vector<Button*> buttons;
  // The width of 10 is replaced, since the group controls the width of its children; the height of
  // 40 is kept.
  for (int i = 0; i < 5; ++i) buttons.push_back(MakeButton("Row" + std::to_string(i), content, {0, 0}, {10, 40}));
  ui().Layout();
  EXPECT_EQ(content->size(), (Vector2{200, 200}));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
  // Rows outside the viewport are cut off for the pointer too: row 3 lies below it.
  EXPECT_TRUE(ui().RaycastAll({640, 430}).empty());

  // Dragging up by 60 pixels from row 1 scrolls by 60 and clicks nothing.
  Play("0 down 640 370\n1 move 640 340\n2 move 640 310\n3 up 640 310");
  Frame(5);
  EXPECT_TRUE(mClicks.empty());
  EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 1e-3f);
  // The position runs from 1 at the top to 0 at the bottom, so 60 of 100 units scrolled leaves 1 -
  // 0.6 = 0.4.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-4f);
  // Far past the end stops at the bottom.
  Play("0 down 640 400\n1 move 640 100\n2 up 640 100");
  Frame(4);
  // The drag covers 300 pixels, but only 40 units were left to scroll.
  EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 1e-3f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  // A tap still clicks the row under it: the last row now fills the viewport's bottom.
  Play("0 tap 640 400");
  Frame(3);
  // Row 4 begins 160 units down the content. Scrolled by 100, it covers pointer y 370..410, which
  // holds the tap at 400. The list also shows that the second drag clicked nothing.
  EXPECT_EQ(mClicks, std::vector<std::string>{"Row4"});
}
