/*
 * Tracks one pointer from press to release and reports the gestures its motion amounts to. Press
 * starts the record, Move extends it and decides when a drag begins, and Release settles between a
 * tap and a drag with a possible swipe. Move and Release return nothing unless a press is in
 * progress.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr double ONE_FRAME = 1.0 / 60.0;

SwipeDirection DirectionOf(Vector2 v) {
  if (v.x == 0.0f && v.y == 0.0f) return SwipeDirection::None;
  // A tie counts as horizontal: (30, -30) is Right.
  if (std::fabs(v.x) >= std::fabs(v.y)) return v.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
  return v.y > 0.0f ? SwipeDirection::Down : SwipeDirection::Up;
}

}  // namespace

RecognizedGesture GestureRecognizer::Make(GestureType type, Vector2 at, double time) const {
  RecognizedGesture g;
  g.type = type;
  g.position = at;
  g.start = mStart;
  g.duration = static_cast<float>(std::max(0.0, time - mStartTime));
  return g;
}

std::vector<RecognizedGesture> GestureRecognizer::Press(Vector2 at, double time) {
  std::vector<RecognizedGesture> out;
  if (mPressed) return out;  // a second pointer while one is down is ignored
  mPressed = true;
  mDragging = false;
  mStart = at;
  mLast = at;
  mStartTime = time;
  mFarthest = 0.0f;
  mSamples.clear();
  mSamples.push_back({at, time});
  out.push_back(Make(GestureType::Press, at, time));
  return out;
}

std::vector<RecognizedGesture> GestureRecognizer::Move(Vector2 to, double time) {
  std::vector<RecognizedGesture> out;
  // A repeated position adds no sample and no gesture, so a resting pointer sends no empty drags.
  if (!mPressed || to == mLast) return out;
  mFarthest = std::max(mFarthest, Vector2::Distance(to, mStart));
  mSamples.push_back({to, time});
  // Keep one sample older than the window, so the window always has a start.
  while (mSamples.size() > 2 && mSamples[1].time <= time - mSettings.swipeWindowSeconds) mSamples.pop_front();
  if (!mDragging && mFarthest > mSettings.dragStartDistance) {
    mDragging = true;
    RecognizedGesture g = Make(GestureType::DragStart, to, time);
    // The first delta covers the whole way from the press, so drag deltas add up to the full path:
    // with a threshold of 10, moves to x = 6, 14 and 20 from 0 give DragStart 14, then Drag 6.
    g.delta = to - mStart;
    out.push_back(g);
  } else if (mDragging) {
    RecognizedGesture g = Make(GestureType::Drag, to, time);
    g.delta = to - mLast;
    out.push_back(g);
  }
  mLast = to;
  return out;
}

// Needs at least one sample, which Press puts there.
Vector2 GestureRecognizer::ReleaseVelocity(Vector2 at, double time) const {
  // The newest sample at or before the window's start, else the oldest one.
  const Sample* from = &mSamples.front();
  for (const Sample& s : mSamples) {
    if (s.time <= time - mSettings.swipeWindowSeconds) from = &s;
  }
  // The floor avoids a division by zero: 50 pixels within one instant count as 3000 pixels per
  // second.
  const double elapsed = std::max(time - from->time, ONE_FRAME);
  return (at - from->position) / static_cast<float>(elapsed);
}

std::vector<RecognizedGesture> GestureRecognizer::Release(Vector2 at, double time) {
  std::vector<RecognizedGesture> out;
  if (!mPressed) return out;
  // Has to run while mPressed is still set, or Move would ignore it. A jump at release can thus
  // still start a drag.
  out = Move(at, time);
  mPressed = false;
  out.push_back(Make(GestureType::Release, at, time));
  const float duration = static_cast<float>(time - mStartTime);
  if (!mDragging) {
    if (duration <= mSettings.tapMaxSeconds && mFarthest <= mSettings.tapMaxDistance) {
      out.push_back(Make(GestureType::Tap, at, time));
    }
  } else {
    RecognizedGesture end = Make(GestureType::DragEnd, at, time);
    out.push_back(end);
    // Measured before the samples are cleared below.
    const Vector2 velocity = ReleaseVelocity(at, time);
    if (Vector2::Distance(at, mStart) >= mSettings.swipeMinDistance &&
        velocity.magnitude() >= mSettings.swipeMinSpeed) {
      RecognizedGesture swipe = Make(GestureType::Swipe, at, time);
      swipe.velocity = velocity;
      // The final motion decides, not the whole path: a long drag right that ends in an upward
      // flick is Up.
      swipe.direction = DirectionOf(velocity);
      out.push_back(swipe);
    }
  }
  mDragging = false;
  mSamples.clear();
  return out;
}

void GestureRecognizer::Cancel() {
  mPressed = false;
  mDragging = false;
  mSamples.clear();
}

}  // namespace eng
