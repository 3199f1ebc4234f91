/*
 * Feeds scripted pointer events with made-up times into a gesture recogniser and checks which
 * gestures come out and what they carry. A test lists its steps by hand or has Stroke generate an
 * even movement, Feed passes them on in order and gathers the results, and Summary turns those
 * into a short text to compare. Times are passed in with each event, so nothing depends on a real
 * clock. A recogniser remembers the current press between calls, which is why the table tests make
 * a new one for each case.
 */
#include "engine/input/GestureRecognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// One pointer event; kind selects the recogniser call that Feed makes, and time is in seconds.
struct Step {
  enum Kind { Down, Move, Up } kind;
  Vector2 at;
  double time;
};

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// new gesture type.
std::string Name(GestureType t) {
  switch (t) {
    case GestureType::Press: return "Press";
    case GestureType::Release: return "Release";
    case GestureType::Tap: return "Tap";
    case GestureType::Swipe: return "Swipe";
    case GestureType::DragStart: return "DragStart";
    case GestureType::Drag: return "Drag";
    case GestureType::DragEnd: return "DragEnd";
  }
  return "?";
}

// Each call can yield several gestures or none. They are joined in call order, and the caller's
// recogniser keeps its state afterwards.
std::vector<RecognizedGesture> Feed(GestureRecognizer& r, const std::vector<Step>& steps) {
  std::vector<RecognizedGesture> out;
  for (const Step& s : steps) {
    std::vector<RecognizedGesture> got;
    if (s.kind == Step::Down) got = r.Press(s.at, s.time);
    if (s.kind == Step::Move) got = r.Move(s.at, s.time);
    if (s.kind == Step::Up) got = r.Release(s.at, s.time);
    out.insert(out.end(), got.begin(), got.end());
  }
  return out;
}

// Press at from, move evenly to `to` over `frames` frames, then hold for holdFrames and release.
std::vector<Step> Stroke(Vector2 from, Vector2 to, int frames, int holdFrames = 0) {
  std::vector<Step> steps{{Step::Down, from, 0.0}};
  for (int i = 1; i <= frames; ++i) {
    // The cast avoids integer division, which would give 0 for each frame but the last. From (0,
    // 0) to (300, 0) in 3 frames the moves land on x = 100, 200 and 300.
    steps.push_back({Step::Move, from + (to - from) * (static_cast<float>(i) / frames), i * FRAME});
  }
  // Without a hold, the release shares its time and place with the last move. A hold only delays
  // the release and adds no moves: 5 frames and a hold of 30 release at 35/60 s.
  steps.push_back({Step::Up, to, (frames + holdFrames) * FRAME});
  return steps;
}

// The kinds in order, with runs of Drag collapsed to one.
std::string Summary(const std::vector<RecognizedGesture>& gestures) {
  std::string out;
  std::string last;
  for (const auto& g : gestures) {
    const std::string name = Name(g.type);
    if (name == "Drag" && last == "Drag") continue;
    out += (out.empty() ? "" : " ") + name;
    last = name;
  }
  return out;
}

}  // namespace

// The cases surround the limits from both sides. Moving 200 pixels in 1 s is a drag, 300 pixels in
// 5 frames (3600 pixels a second) a swipe, and 40 pixels in one frame is fast but too short. In
// the case that strays and returns there is just one move, which gives DragStart, so its Drag
// comes from the release at a different place.
TEST(GestureRecognizerTest, ClassifiesTapsDragsAndSwipes) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"quick still press is a tap", {{Step::Down, {100, 100}, 0.0}, {Step::Up, {100, 100}, 0.1}}, "Press Release Tap"},
      {"press and release in one instant is a tap", {{Step::Down, {5, 5}, 1.0}, {Step::Up, {5, 5}, 1.0}},
       "Press Release Tap"},
      {"a little jitter is still a tap",
       {{Step::Down, {100, 100}, 0.0}, {Step::Move, {106, 103}, 0.05}, {Step::Up, {102, 100}, 0.1}},
       "Press Release Tap"},
      {"held too long is no tap", {{Step::Down, {100, 100}, 0.0}, {Step::Up, {100, 100}, 0.5}}, "Press Release"},
      {"strayed and came back is no tap",
       {{Step::Down, {100, 100}, 0.0}, {Step::Move, {130, 100}, 0.05}, {Step::Up, {100, 100}, 0.1}},
       "Press DragStart Drag Release DragEnd"},
      {"slow drag is a drag", Stroke({100, 100}, {300, 100}, 60), "Press DragStart Drag Release DragEnd"},
      {"fast flick right is a swipe", Stroke({100, 100}, {400, 100}, 5), "Press DragStart Drag Release DragEnd Swipe"},
      {"fast but short is no swipe", Stroke({100, 100}, {140, 100}, 1), "Press DragStart Release DragEnd"},
      {"slow drag ending in a flick is a swipe",
       [] {
         // The average over the whole stroke is only about 213 pixels a second, but the last two
         // frames cover 60 pixels each. The swipe therefore depends on recent speed. The generated
         // release is taken off first so that the movement can go on.
         auto steps = Stroke({100, 100}, {200, 100}, 60);
         steps.pop_back();
         steps.push_back({Step::Move, {260, 100}, 61 * FRAME});
         steps.push_back({Step::Move, {320, 100}, 62 * FRAME});
         steps.push_back({Step::Up, {320, 100}, 62 * FRAME});
         return steps;
       }(),
       "Press DragStart Drag Release DragEnd Swipe"},
      {"fast move then a hold before release is no swipe", Stroke({100, 100}, {400, 100}, 5, 30),
       "Press DragStart Drag Release DragEnd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GestureRecognizer recognizer;
    EXPECT_EQ(Summary(Feed(recognizer, c.steps)), c.expected);
    EXPECT_FALSE(recognizer.pressed());
  }
}

TEST(GestureRecognizerTest, SwipeDirectionFollowsTheScreenWithYDown) {
  struct Case {
    // All strokes start at (200, 200), so a smaller y means up. In the last case the offset is
    // (180, 100), and the larger part decides.
    Vector2 to;
    SwipeDirection expected;
  };
  const Case cases[] = {
      {{400, 200}, SwipeDirection::Right},
      {{0, 200}, SwipeDirection::Left},
      {{200, 0}, SwipeDirection::Up},
      {{200, 400}, SwipeDirection::Down},
      {{380, 300}, SwipeDirection::Right},  // mostly sideways
  };
  for (const Case& c : cases) {
    GestureRecognizer recognizer;
    auto gestures = Feed(recognizer, Stroke({200, 200}, c.to, 4));
    // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
    // recognised.
    ASSERT_FALSE(gestures.empty());
    const RecognizedGesture& swipe = gestures.back();
    ASSERT_EQ(swipe.type, GestureType::Swipe);
    EXPECT_EQ(swipe.direction, c.expected);
    EXPECT_EQ(swipe.start, (Vector2{200, 200}));
    EXPECT_EQ(swipe.position, c.to);
  }
}

TEST(GestureRecognizerTest, SwipeVelocityAndDragDeltasAreInPixels) {
  GestureRecognizer recognizer;
  // The moves give DragStart and two Drags of 100 pixels each, after the Press at index 0. The
  // swipe covers 300 pixels in 0.05 s, which is 6000 pixels a second.
  auto gestures = Feed(recognizer, Stroke({0, 0}, {300, 0}, 3));
  // DragStart carries the motion since the press, each Drag the motion since the last event.
  ASSERT_EQ(gestures[1].type, GestureType::DragStart);
  EXPECT_EQ(gestures[1].delta, (Vector2{100, 0}));
  ASSERT_EQ(gestures[2].type, GestureType::Drag);
  EXPECT_EQ(gestures[2].delta, (Vector2{100, 0}));
  const RecognizedGesture& swipe = gestures.back();
  ASSERT_EQ(swipe.type, GestureType::Swipe);
  EXPECT_NEAR(swipe.velocity.x, 300.0f / (3 * FRAME), 1.0f);
  EXPECT_NEAR(swipe.velocity.y, 0.0f, 1e-3f);
  EXPECT_NEAR(swipe.duration, 3 * FRAME, 1e-4f);
}

TEST(GestureRecognizerTest, SecondPressAndStrayEventsAreIgnored) {
  GestureRecognizer recognizer;
  EXPECT_TRUE(recognizer.Move({10, 10}, 0.0).empty());
  EXPECT_TRUE(recognizer.Release({10, 10}, 0.0).empty());
  EXPECT_EQ(recognizer.Press({10, 10}, 0.0).size(), 1u);
  // The first press stays in charge. Had this one replaced it, the release at (10, 10) would lie
  // about 57 pixels from the start and the reported start would be wrong.
  EXPECT_TRUE(recognizer.Press({50, 50}, 0.01).empty());
  auto end = recognizer.Release({10, 10}, 0.02);
  EXPECT_EQ(Summary(end), "Release Tap");
  EXPECT_EQ(end.back().start, (Vector2{10, 10}));
}
