#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

// Where a path tween is, passed to its per-update callback.
struct PathProgress {
  int waypoint = 0;       // index in the given points of the waypoint being headed for
  float segment = 0.0f;   // 0 to 1 of the way from the previous waypoint (or the start) to it
  float progress = 0.0f;  // 0 to 1 of the whole path, by distance
};

// Ready-made tweens. Transform tweens are bound to the transform (they die
// with its object); the others to the target given, whose getter and setter
// reach the animated component (a SpriteRenderer's colour, an Image's fill).
// Durations and delays are in seconds.
class Tweens {
 public:
  // World position.
  static TweenPtr Move(Transform& transform, Vector3 end, float duration);
  static TweenPtr MoveX(Transform& transform, float endX, float duration);
  static TweenPtr MoveY(Transform& transform, float endY, float duration);
  // Position relative to the parent.
  static TweenPtr LocalMove(Transform& transform, Vector3 end, float duration);
  static TweenPtr LocalMoveX(Transform& transform, float endX, float duration);
  static TweenPtr LocalMoveY(Transform& transform, float endY, float duration);
  // Local scale; the float form scales all three axes alike.
  static TweenPtr Scale(Transform& transform, Vector3 end, float duration);
  static TweenPtr Scale(Transform& transform, float end, float duration);
  static TweenPtr ScaleX(Transform& transform, float endX, float duration);
  static TweenPtr ScaleY(Transform& transform, float endY, float duration);
  // Euler angles in degrees, interpolated angle by angle: 0 to 370 turns a
  // full circle and 10 degrees more.
  static TweenPtr Rotate(Transform& transform, Vector3 endEuler, float duration);
  static TweenPtr LocalRotate(Transform& transform, Vector3 endEuler, float duration);

  // From where the transform is when the tween starts through each point in
  // turn, in straight lines at constant speed. onProgress (optional) runs at
  // every update after the move. Path uses world positions, LocalPath
  // positions relative to the parent.
  static TweenPtr Path(Transform& transform, std::vector<Vector3> points, float duration,
                       std::function<void(const PathProgress&)> onProgress = {});
  static TweenPtr LocalPath(Transform& transform, std::vector<Vector3> points, float duration,
                            std::function<void(const PathProgress&)> onProgress = {});

  // Shakes around the value at the start and settles back on it exactly.
  // strength is the largest offset on each axis (the float form shakes x and
  // y), vibrato the number of jolts over the duration; the jolts fade out and
  // their directions come from eng::Random. Linear unless eased.
  static TweenPtr ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10);
  static TweenPtr ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10);
  static TweenPtr ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10);
  static TweenPtr ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10);
  static TweenPtr Shake(Handle<Object> target, std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                        float duration, Vector3 strength, int vibrato = 10);

  // Alpha only, in [0, 1]: the colour's other components are read afresh at
  // each update, so a colour tween running alongside keeps them.
  static TweenPtr Fade(Handle<Object> target, std::function<eng::Color()> get,
                       std::function<void(const eng::Color&)> set, float endAlpha, float duration);
  // Every component, alpha included, each kept in [0, 1].
  static TweenPtr Color(Handle<Object> target, std::function<eng::Color()> get,
                        std::function<void(const eng::Color&)> set, eng::Color end, float duration);
  // A fill amount, kept in [0, 1].
  static TweenPtr Fill(Handle<Object> target, std::function<float()> get, std::function<void(float)> set, float endFill,
                       float duration);

  // Calls callback after delay seconds (an unbound, Linear tween of no length).
  static TweenPtr DelayedCall(float delay, std::function<void()> callback);

  // Every tween bound to target (or to a component of it when it is a
  // GameObject), also inside sequences. Returns how many tweens were hit.
  static int Kill(Handle<Object> target, bool complete = false);
  static void KillAll(bool complete = false);
  static bool IsTweening(Handle<Object> target);
};

}  // namespace eng
