/*
 * Checks which object receives a pointer press when buttons, covers, canvases and world objects
 * overlap. A fixture places button A at the centre of the screen, a test arranges other objects
 * around it, and a script of presses, moves and releases is played over several frames. The names
 * of clicked buttons collect in a list, whose content and order tell where the input went. The
 * later tests look at world picking, clicks made from code, tint colours and the full list of
 * hits.
 */
#include "engine/input/Gestures.h"
#include "engine/input/TapReceiver.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"

#include <functional>

#include <ostream>

using namespace eng;

namespace {

// Button "A" covers screen pixels x 590..690, y 335..385 (the centre of the 1280 x 720 screen).
class PointerRouting : public UiTest {
 public:
  using UiTest::MakeButton;
  using UiTest::MakeCanvas;
  using UiTest::MakeElement;

  Canvas* canvas = nullptr;
  Button* a = nullptr;

  void Build() {
    canvas = MakeCanvas();
    a = MakeButton("A", canvas, {0, 0});
  }
};

struct RoutingCase {
  const char* name;
  // Runs after Build, so it can rearrange A and its canvas. It is a free function or lambda, which
  // is why the fixture exposes its helpers publicly.
  std::function<void(PointerRouting&)> setup;
  std::string script;
  std::vector<std::string> clicks;
};

void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }

class PointerRoutingTable : public PointerRouting, public ::testing::WithParamInterface<RoutingCase> {};

void Nothing(PointerRouting&) {}

}  // namespace

TEST_P(PointerRoutingTable, ClicksReachTheRightButton) {
  const RoutingCase& c = GetParam();
  Build();
  c.setup(*this);
  Play(c.script);
  // Eight frames go past the last scripted frame in the table, which is 3.
  Frame(8);
  EXPECT_EQ(mClicks, c.clicks);
}

// A click needs the press and the release on the same button, and what happens in between does not
// matter: the pointer may leave and return. Button B, shifted by 30, covers x 620..720. A tap at
// 640 therefore meets both buttons and goes to the later sibling, while a tap at 600 meets only A.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerRoutingTable,
    ::testing::Values(
        RoutingCase{"TapOnTheButton", Nothing, "0 tap 640 360", {"A"}},
        RoutingCase{"TapBesideTheButton", Nothing, "0 tap 700 360", {}},
        RoutingCase{"PressOnReleaseElsewhere", Nothing, "0 down 640 360\n2 up 100 100", {}},
        RoutingCase{"PressElsewhereReleaseOn", Nothing, "0 down 100 100\n2 up 640 360", {}},
        RoutingCase{"WanderingAwayAndBack", Nothing, "0 down 640 360\n1 move 100 100\n2 move 645 362\n3 up 645 362",
                    {"A"}},
        RoutingCase{"LaterSiblingCoversIt",
                    [](PointerRouting& t) { t.MakeButton("B", t.canvas, {30, 0}); },
                    "0 tap 640 360\n2 tap 600 360",
                    {"B", "A"}},
        RoutingCase{"EarlierSiblingIsUnderIt",
                    [](PointerRouting& t) {
                      t.MakeButton("B", t.canvas, {30, 0});
                      // Sibling order decides what lies on top, not the order of creation: B was
                      // made later but is now drawn below A.
                      t.a->transform().SetAsLastSibling();
                    },
                    "0 tap 640 360",
                    {"A"}},
        RoutingCase{"NotInteractable", [](PointerRouting& t) { t.a->SetInteractable(false); }, "0 tap 640 360", {}},
        RoutingCase{"DisabledButtonStillTakesThePress",
                    [](PointerRouting& t) {
                      // A button under A in the hierarchy gets nothing from a press on A.
                      Button* under = t.MakeButton("Under", t.canvas, {0, 0});
                      under->transform().SetAsFirstSibling();
                      // A button that is switched off still absorbs the press. It gives no click
                      // itself and does not pass the press on to the button below.
                      t.a->SetInteractable(false);
                    },
                    "0 tap 640 360",
                    {}},
        RoutingCase{"CanvasGroupNotInteractable",
                    [](PointerRouting& t) {
                      RectTransform* panel = t.MakeElement("Panel", t.canvas, {0, 0}, {400, 400});
                      panel->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
                      // The panel has the same centre as A, so the tap still lands on the button;
                      // what stops the click is the setting on the parent's group.
                      t.a->transform().SetParent(&panel->transform(), false);
                    },
                    "0 tap 640 360",
                    {}},
        RoutingCase{"CoverWithoutRaycastTargetLetsThrough",
                    [](PointerRouting& t) {
                      RectTransform* cover = t.MakeElement("Cover", t.canvas, {0, 0}, {400, 400});
                      cover->gameObject().AddComponent<Image>()->SetRaycastTarget(false);
                    },
                    "0 tap 640 360",
                    {"A"}},
        RoutingCase{"TransparentCoverBlocks",
                    [](PointerRouting& t) {
                      RectTransform* cover = t.MakeElement("Cover", t.canvas, {0, 0}, {400, 400});
                      // An alpha of 0 only makes the cover invisible. It remains a raycast target
                      // and takes the press from A.
                      cover->gameObject().AddComponent<Image>()->SetColor({1, 1, 1, 0});
                    },
                    "0 tap 640 360",
                    {}},
        RoutingCase{"CanvasGroupNotBlockingLetsThrough",
                    [](PointerRouting& t) {
                      RectTransform* cover = t.MakeElement("Cover", t.canvas, {0, 0}, {400, 400});
                      cover->gameObject().AddComponent<Image>();
                      cover->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                    },
                    "0 tap 640 360",
                    {"A"}},
        RoutingCase{"HigherCanvasIsOnTop",
                    [](PointerRouting& t) {
                      Canvas* top = t.MakeCanvas("Top", 1);
                      t.MakeButton("C", top, {0, 0});
                      // The canvas with the higher sorting order wins, here 1 against 0, although
                      // both buttons cover the same pixels.
                      t.canvas->SetSortingOrder(0);
                    },
                    "0 tap 640 360",
                    {"C"}},
        RoutingCase{"LabelInsideTheButton",
                    [](PointerRouting& t) {
                      RectTransform* label = t.MakeElement("Label", t.a, {0, 0}, {80, 30});
                      // The text lies over the button and is hit first, so the click has to find
                      // its way from the label up to the button that holds it.
                      label->gameObject().AddComponent<Text>()->SetText("OK");
                    },
                    "0 tap 640 360",
                    {"A"}},
        RoutingCase{"InactiveButtonIsNotThere",
                    [](PointerRouting& t) {
                      Button* under = t.MakeButton("Under", t.canvas, {0, 0});
                      under->transform().SetAsFirstSibling();
                      t.a->gameObject().SetActive(false);
                    },
                    "0 tap 640 360",
                    {"Under"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerRouting, UiHitNeverReachesWorldPicking) {
  auto* cameraObject = GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 0, -10});
  // An orthographic size is half the view's height: 7.2 units over 720 pixels make 100 pixels per
  // unit.
  cameraObject->AddComponent<Camera>()->SetOrthographicSize(3.6f);  // 100 pixels per unit
  auto* crate = GameObject::Create("Crate");
  crate->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(Texture::Solid(100, 100, Color::red())));
  int worldTaps = 0;
  crate->AddComponent<TapReceiver>()->onTap = [&](const GestureEvent&) { ++worldTaps; };
  std::vector<GestureEvent> taps;
  std::vector<GestureEvent> releases;
  Gestures::AddListener(GestureType::Tap, [&](const GestureEvent& e) { taps.push_back(e); });
  Gestures::AddListener(GestureType::Release, [&](const GestureEvent& e) { releases.push_back(e); });
  Build();  // A lies over the crate's middle (crate: pixels 590..690 x 310..410)

  // A tap on A, a tap on the crate beside A, then a drag from A onto the crate.
  Play("0 tap 640 360\n3 tap 640 400\n6 down 640 360\n7 move 640 400\n8 up 640 400");
  Frame(12);
  // The entries below are read by index, so a wrong count has to end the test here.
  ASSERT_EQ(releases.size(), 3u);
  EXPECT_EQ(releases[1].target, crate);
  // The drag began on A and was released over the bare crate at y 400, below A's edge at 385. The
  // gesture still belongs to the UI, where it started, so it has no world target. It is also
  // neither a click nor a tap, which leaves one click and two taps.
  EXPECT_TRUE(releases[2].overUi);
  EXPECT_EQ(releases[2].target, nullptr);
  EXPECT_EQ(mClicks, std::vector<std::string>{"A"});
  EXPECT_EQ(worldTaps, 1);
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_TRUE(taps[0].overUi);
  EXPECT_EQ(taps[0].target, nullptr);
  EXPECT_FALSE(taps[1].overUi);
  EXPECT_EQ(taps[1].target, crate);
  EXPECT_TRUE(ui().IsPointerOverUi({640, 360}));
  EXPECT_FALSE(ui().IsPointerOverUi({640, 400}));
}

TEST_F(PointerRouting, SimulateClickDoesWhatAClickDoes) {
  Build();
  EXPECT_TRUE(a->SimulateClick());
  a->SetInteractable(false);
  EXPECT_FALSE(a->SimulateClick());
  a->SetInteractable(true);
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  // The button's own flag is on again at this point; the group on the canvas above it is enough to
  // switch it off.
  EXPECT_FALSE(a->IsInteractable());
  EXPECT_FALSE(a->SimulateClick());
  group->SetInteractable(true);
  a->gameObject().SetActive(false);
  EXPECT_FALSE(a->SimulateClick());
  // Of the five simulated clicks just the first got through, which matches the true and false
  // results.
  EXPECT_EQ(mClicks, std::vector<std::string>{"A"});
}

TEST_F(PointerRouting, ColourTintFollowsPressAndInteractable) {
  Build();
  Image* image = a->gameObject().GetComponent<Image>();
  ASSERT_EQ(a->targetGraphic(), image);
  EXPECT_EQ(image->tintColor(), a->colors().normal);
  Play("0 down 640 360\n2 up 640 360");
  // This runs only frame 0 of the script, so the button is seen while held; the release on frame 2
  // falls into the next three frames.
  Frame(1);
  EXPECT_TRUE(a->isPressed());
  EXPECT_EQ(image->tintColor(), a->colors().pressed);
  Frame(3);
  EXPECT_FALSE(a->isPressed());
  EXPECT_EQ(image->tintColor(), a->colors().normal);
  a->SetInteractable(false);
  // The tint changes with the setting itself, without waiting for a frame.
  EXPECT_EQ(image->tintColor(), a->colors().disabled);
  EXPECT_EQ(image->color(), Color::white());  // the graphic's own colour is left alone
}

TEST_F(PointerRouting, RaycastAllListsHitsTopmostFirst) {
  Build();
  RectTransform* cover = MakeElement("Cover", canvas, {0, 0}, {400, 400});
  cover->gameObject().AddComponent<Image>();
  Canvas* top = MakeCanvas("Top", 5);
  Button* c = MakeButton("C", top, {0, 0});
  const auto hits = ui().RaycastAll({640, 360});
  // The list holds covered objects too, not just the one that would get the press. The canvas
  // order comes first, so C on the canvas of order 5 leads. Within the lower canvas the later
  // sibling, the cover, comes before A.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject, &c->gameObject());
  EXPECT_EQ(hits[1].gameObject, &cover->gameObject());
  EXPECT_EQ(hits[2].gameObject, &a->gameObject());
  EXPECT_EQ(hits[0].canvas, top);
}
