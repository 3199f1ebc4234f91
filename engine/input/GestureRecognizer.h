#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/GestureEvent.h"

#include <deque>
#include <vector>

namespace eng {

// Thresholds of the gesture recogniser, in screen pixels and seconds.
struct GestureSettings {
  float tapMaxSeconds = 0.3f;       // press to release
  float tapMaxDistance = 10.0f;     // farthest the pointer may stray during a tap
  float dragStartDistance = 10.0f;  // a drag starts once the pointer strays farther
  float swipeMinDistance = 50.0f;   // press to release
  float swipeMinSpeed = 1000.0f;    // pixels per second at release
  float swipeWindowSeconds = 0.1f;  // the release speed is measured over this much motion
};

// One gesture found in the pointer's motion, before picking and delivery.
struct RecognizedGesture {
  GestureType type = GestureType::Press;
  Vector2 position;
  Vector2 start;
  Vector2 delta;
  Vector2 velocity;
  SwipeDirection direction = SwipeDirection::None;
  float duration = 0.0f;
};

// Turns one pointer's press, motion and release into gestures:
//   press                 Press
//   strays past dragStartDistance    DragStart, then Drag on each motion
//   release               Release, then Tap (short and still) or DragEnd,
//                         followed by Swipe when the release was fast and far
// Times are seconds on any steady clock. Motion within one instant counts as
// taking one frame (1/60 s) when speeds are measured.
class GestureRecognizer {
 public:
  explicit GestureRecognizer(GestureSettings settings = {}) : mSettings(settings) {}

  std::vector<RecognizedGesture> Press(Vector2 at, double time);
  std::vector<RecognizedGesture> Move(Vector2 to, double time);
  std::vector<RecognizedGesture> Release(Vector2 at, double time);
  // Forgets a press in progress without reporting anything.
  void Cancel();

  bool pressed() const { return mPressed; }
  bool dragging() const { return mDragging; }
  const GestureSettings& settings() const { return mSettings; }
  void SetSettings(const GestureSettings& settings) { mSettings = settings; }

 private:
  struct Sample {
    Vector2 position;
    double time;
  };
  RecognizedGesture Make(GestureType type, Vector2 at, double time) const;
  Vector2 ReleaseVelocity(Vector2 at, double time) const;

  GestureSettings mSettings;
  bool mPressed = false;
  bool mDragging = false;
  Vector2 mStart;
  double mStartTime = 0.0;
  Vector2 mLast;
  float mFarthest = 0.0f;  // greatest distance from mStart so far
  std::deque<Sample> mSamples;
};

}  // namespace eng
