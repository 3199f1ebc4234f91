/*
 * Plays input scripts frame by frame and checks the gesture events that reach listeners, along
 * with the object each event is aimed at. A script queues pointer input, Frame runs the engine,
 * and the listeners set up by Record copy what they receive into the fixture for Of to filter. The
 * tests also cover picking by sorting order, a replaced picker, receivers on objects, and
 * listeners that change the list or throw while an event is being delivered. Listeners have to be
 * added before the frames run, and a script needs enough frames to reach its last release.
 */
#include "engine/input/Gestures.h"
#include "engine/input/TapReceiver.h"
#include "tests/engine/input/InputTestFixture.h"

#include <stdexcept>
#include <vector>

using namespace eng;

namespace {

class GesturesTest : public InputTest {
 protected:
  // Records every gesture of the given types.
  void Record(std::initializer_list<GestureType> types) {
    // The listeners hold a pointer to this fixture and write into mEvents, so they must not be
    // called after the fixture is gone.
    for (GestureType t : types) Gestures::AddListener(t, [this](const GestureEvent& e) { mEvents.push_back(e); });
  }
  // Returns copies in the order of arrival, so events of one type can be checked by index.
  std::vector<GestureEvent> Of(GestureType type) const {
    std::vector<GestureEvent> out;
    for (const auto& e : mEvents) {
      if (e.type == type) out.push_back(e);
    }
    return out;
  }
  std::vector<GestureEvent> mEvents;
};

}  // namespace

TEST_F(GesturesTest, ScriptedTapPicksTheSpriteUnderItWithItsWorldPoint) {
  MakeCamera({1.0f, 0.0f});
  auto* crate = MakeSprite("Crate", SolidSprite(Color::red()), {1.5f, 0.0f, 0.0f});  // pixels 140..160 x 40..60
  Record({GestureType::Press, GestureType::Release, GestureType::Tap});
  // A pixel is 0.01 units, and pixel (100, 50) shows the camera's position. Pixel (155, 45) is
  // therefore x = 1 + 0.55 and y = 0.05, and (20, 20) is (0.2, 0.3). The second tap presses on
  // frame 3 and releases on frame 4, so five frames are needed.
  Play("0 tap 155 45\n3 tap 20 20\n");
  Frame(5);
  auto taps = Of(GestureType::Tap);
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0].target, &crate->gameObject());
  EXPECT_EQ(taps[0].screenPosition, (Vector2{155, 45}));
  EXPECT_NEAR(taps[0].worldPosition.x, 1.55f, 1e-4f);
  EXPECT_NEAR(taps[0].worldPosition.y, 0.05f, 1e-4f);
  EXPECT_EQ(taps[0].worldPosition.z, 0.0f);
  // A tap on empty ground is still delivered, with its world point but no target.
  EXPECT_EQ(taps[1].target, nullptr);
  EXPECT_NEAR(taps[1].worldPosition.x, 0.2f, 1e-4f);
  EXPECT_NEAR(taps[1].worldPosition.y, 0.3f, 1e-4f);
  // Press on one frame, release on the next.
  ASSERT_EQ(Of(GestureType::Press).size(), 2u);
  EXPECT_EQ(Of(GestureType::Press)[0].target, &crate->gameObject());
  EXPECT_EQ(Of(GestureType::Release).size(), 2u);
}

TEST_F(GesturesTest, PickingTakesTheTopmostActiveSprite) {
  MakeCamera();
  auto* below = MakeSprite("Below", SolidSprite(Color::red()));
  below->SetSortingOrder(5);
  auto* above = MakeSprite("Above", SolidSprite(Color::blue()));
  above->SetSortingOrder(6);
  auto* later = MakeSprite("Later", SolidSprite(Color::green()));
  later->SetSortingOrder(6);
  // Above and Later share sorting order 6, and the one created later wins.
  EXPECT_EQ(Gestures::Pick({0, 0, 0}), &later->gameObject());
  later->gameObject().SetActive(false);
  EXPECT_EQ(Gestures::Pick({0, 0, 0}), &above->gameObject());
  // Switching off the sprite component is enough to take it out of picking, even though its object
  // stays active.
  above->SetEnabled(false);
  EXPECT_EQ(Gestures::Pick({0.05f, -0.05f, 0}), &below->gameObject());
  // The sprites reach 0.1 units from their centre, so this point misses them.
  EXPECT_EQ(Gestures::Pick({0.2f, 0, 0}), nullptr);
}

TEST_F(GesturesTest, ReplacedPickerDecidesTheTarget) {
  MakeCamera();
  MakeSprite("Sprite", SolidSprite(Color::red()));
  auto* chosen = GameObject::Create("Chosen");
  Vector3 asked;
  // The picker refers to local variables of this test, so it must not be called once they are
  // gone.
  Gestures::SetPicker([&](Vector3 world) {
    asked = world;
    return chosen;
  });
  Record({GestureType::Tap});
  Play("0 tap 100 50");
  Frame(2);
  ASSERT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(mEvents[0].target, chosen);
  EXPECT_NEAR(asked.x, 0.0f, 1e-4f);
  // Passing null brings back the built-in picking, which does not return the object made without a
  // sprite.
  Gestures::SetPicker(nullptr);
  EXPECT_NE(Gestures::Pick({0, 0, 0}), chosen);
}

TEST_F(GesturesTest, TapReceiverOnThePickedObjectHearsTheTap) {
  MakeCamera();
  auto* button = MakeSprite("Button", SolidSprite(Color::red()));
  auto* receiver = button->gameObject().AddComponent<TapReceiver>();
  int taps = 0;
  Vector3 where;
  receiver->onTap = [&](const GestureEvent& e) {
    ++taps;
    where = e.worldPosition;
  };
  auto* other = MakeSprite("Other", SolidSprite(Color::blue()), {0.5f, 0.0f, 0.0f});
  int otherTaps = 0;
  other->gameObject().AddComponent<TapReceiver>()->onTap = [&](const GestureEvent&) { ++otherTaps; };
  // Pixel 95 lies on the button and pixel 150 on the other sprite. The script taps the button,
  // drags from it to the other sprite, then taps that one, with the last release on frame 7.
  Play("0 tap 95 52\n2 down 95 52\n3 move 150 52\n4 up 150 52\n6 tap 150 50");
  Frame(8);
  // The drag from the button to the other sprite is no tap for either.
  EXPECT_EQ(taps, 1);
  EXPECT_NEAR(where.x, -0.05f, 1e-4f);
  EXPECT_NEAR(where.y, -0.02f, 1e-4f);
  EXPECT_EQ(otherTaps, 1);
}

TEST_F(GesturesTest, ScriptedDragsReportTheirStartObjectAndFastOnesSwipe) {
  MakeCamera();
  auto* card = MakeSprite("Card", SolidSprite(Color::red()), {-0.5f, 0.0f, 0.0f});  // pixels 40..60
  Record({GestureType::DragStart, GestureType::Drag, GestureType::DragEnd, GestureType::Swipe});
  // The first drag covers 40 pixels a frame, the second just 1. The second also starts where there
  // is no sprite and ends on frame 40, within the 45 that are run.
  Play("0 drag 50 50 170 50 3\n10 drag 150 50 150 80 30\n");
  Frame(45);
  auto starts = Of(GestureType::DragStart);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].target, &card->gameObject());
  EXPECT_EQ(starts[1].target, nullptr);
  auto ends = Of(GestureType::DragEnd);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0].target, &card->gameObject());  // released away from it, still the dragged object
  EXPECT_EQ(ends[0].screenPosition, (Vector2{170, 50}));
  auto swipes = Of(GestureType::Swipe);
  ASSERT_EQ(swipes.size(), 1u);  // the slow second drag is no swipe
  EXPECT_EQ(swipes[0].direction, SwipeDirection::Right);
  EXPECT_EQ(swipes[0].target, &card->gameObject());
  // World deltas of the drag add up to the distance moved: 120 pixels is 1.2 units.
  float worldX = 0.0f;
  for (const auto& e : mEvents) {
    if (e.type == GestureType::DragStart || e.type == GestureType::Drag) worldX += e.target ? e.worldDelta.x : 0.0f;
  }
  EXPECT_NEAR(worldX, 1.2f, 1e-3f);
}

TEST_F(GesturesTest, ListenersChangedDuringDeliveryLeaveThatDeliveryAlone) {
  MakeCamera();
  std::vector<std::string> calls;
  // The listeners capture these ids by reference, so the first one sees the value that second is
  // given after it was registered.
  int second = -1;
  int added = -1;
  const int first = Gestures::AddListener(GestureType::Tap, [&](const GestureEvent&) {
    calls.push_back("first");
    Gestures::RemoveListener(second);
    // The check on added keeps the second tap from registering another copy.
    if (added < 0) added = Gestures::AddListener(GestureType::Tap, [&](const GestureEvent&) { calls.push_back("added"); });
  });
  second = Gestures::AddListener(GestureType::Tap, [&](const GestureEvent&) { calls.push_back("second"); });
  // The lambda refers to self while self is still being set. That works because it reads the id
  // only when a tap is delivered, by which time AddListener has returned.
  const int self = Gestures::AddListener(GestureType::Tap, [&](const GestureEvent&) {
    calls.push_back("self");
    Gestures::RemoveListener(self);
  });
  (void)first;
  Play("0 tap 10 10\n2 tap 10 10");
  Frame(4);
  // First tap: "second" is removed before its turn (so skipped), "added" waits for the next tap,
  // "self" runs once and leaves.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first", "added"}));
}

TEST_F(GesturesTest, ListenerThatThrowsDoesNotStopTheOthers) {
  MakeCamera();
  int reached = 0;
  // Registered first, so that its exception comes before the counting listener's turn. The
  // exception ends up as one logged error.
  Gestures::AddListener(GestureType::Tap, [](const GestureEvent&) { throw std::runtime_error("boom"); });
  Gestures::AddListener(GestureType::Tap, [&](const GestureEvent&) { ++reached; });
  Play("0 tap 10 10");
  Frame(2);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(CountLogged(LogType::Error, "boom"), 1);
}

TEST_F(GesturesTest, ResetForgetsListenersAndPicker) {
  int calls = 0;
  Gestures::AddListener(GestureType::Press, [&](const GestureEvent&) { ++calls; });
  Gestures::SetPicker([](Vector3) -> GameObject* { return nullptr; });
  Runtime::Reset();
  // The render system has to be given the fixture's device again after the reset, before the
  // camera and sprite are made.
  Runtime::instance().GetSystem<RenderSystem>().SetDevice(mDevice);
  MakeCamera();
  auto* sprite = MakeSprite("Sprite", SolidSprite(Color::red()));
  Play("0 down 100 50");
  Frame();
  EXPECT_EQ(calls, 0);
  // The picker set earlier returned null for any point, so finding the sprite shows that it is
  // gone.
  EXPECT_EQ(Gestures::Pick({0, 0, 0}), &sprite->gameObject());
}
