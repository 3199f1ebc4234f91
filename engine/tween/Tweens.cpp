/*
 * Builds ready-made tweens by pairing a getter and a setter with a target. Plain properties go to
 * Tween::To, while paths, shakes and fades get a driver defined here and go through Tween::Create,
 * which leaves the tween unbound until SetTarget. These drivers read their start in Begin and work
 * out later values from it in Apply, so Begin has to come first. Kill, KillAll and IsTweening pass
 * the request to the runtime's TweenSystem and count as finding nothing when there is none.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

namespace {

using Vector3Get = std::function<Vector3()>;
using Vector3Set = std::function<void(const Vector3&)>;

// Straight lines from the start through every point, at constant speed.
class PathDriver final : public TweenDriver {
 public:
  PathDriver(Vector3Get get, Vector3Set set, std::vector<Vector3> points,
             std::function<void(const PathProgress&)> onProgress)
      : mGet(std::move(get)), mSet(std::move(set)), mPoints(std::move(points)), mOnProgress(std::move(onProgress)) {}

  // Lays out the path from wherever the getter says the target is now. A start of (0, 0, 0) with
  // points (3, 0, 0) and (3, 4, 0) gives the lengths 0, 3, 7. Both lists are rebuilt from scratch,
  // so another Begin measures from the new start.
  void Begin() override {
    mNodes.clear();
    mNodes.push_back(mGet());
    mNodes.insert(mNodes.end(), mPoints.begin(), mPoints.end());
    // The leading 0 belongs to the start node and keeps the two lists parallel: the segment ending
    // at node i is mLengths[i] - mLengths[i - 1] long.
    mLengths.assign(1, 0.0f);
    for (size_t i = 1; i < mNodes.size(); ++i) {
      mLengths.push_back(mLengths.back() + Vector3::Distance(mNodes[i - 1], mNodes[i]));
    }
  }

  void Apply(float position) override {
    // With no points there is only the start node and no segment to move along, so neither the
    // setter nor onProgress is called.
    if (mNodes.size() < 2) return;
    // An overshooting ease stops at the ends of the path instead of running past them.
    const float p = std::clamp(position, 0.0f, 1.0f);
    const float distance = p * mLengths.back();
    // The first segment that reaches the distance; zero-length ones are passed at once.
    auto reach = std::lower_bound(mLengths.begin() + 1, mLengths.end(), distance);
    // The search starts at index 1, so i - 1 is a valid node. With lengths 0, 3, 7, a distance of
    // 5 gives i = 2 and a segment of (5 - 3) / 4 = 0.5, while a distance of exactly 3 still
    // belongs to the first segment, at 1.
    size_t i = reach == mLengths.end() ? mLengths.size() - 1 : static_cast<size_t>(reach - mLengths.begin());
    const float length = mLengths[i] - mLengths[i - 1];
    // A zero-length segment is picked only at distance 0, when the first point equals the start.
    // Taking 1 puts the target on that point and avoids dividing by zero.
    const float segment = length > 0.0f ? std::clamp((distance - mLengths[i - 1]) / length, 0.0f, 1.0f) : 1.0f;
    mSet(Vector3::Lerp(mNodes[i - 1], mNodes[i], segment));
    if (mOnProgress) {
      // Node 0 is the start, so node i is point i - 1 of the list the caller gave.
      const PathProgress progress{static_cast<int>(i - 1), segment, p};
      // RunCallback logs an exception from onProgress, so it does not reach the tween system's
      // guard, which would kill the tween.
      Tween::RunCallback("path", [this, &progress] { mOnProgress(progress); });
    }
  }

 private:
  Vector3Get mGet;
  Vector3Set mSet;
  std::vector<Vector3> mPoints;
  std::function<void(const PathProgress&)> mOnProgress;
  std::vector<Vector3> mNodes;  // the start, then the points
  std::vector<float> mLengths;  // path length up to each node
};

// Jolts that alternate in direction and fade out, between rests at both ends.
class ShakeDriver final : public TweenDriver {
 public:
  // At least one jolt is kept, because Begin divides by mVibrato.
  ShakeDriver(Vector3Get get, Vector3Set set, Vector3 strength, int vibrato)
      : mGet(std::move(get)), mSet(std::move(set)), mStrength(strength), mVibrato(std::max(1, vibrato)) {}

  void Begin() override {
    mOrigin = mGet();
    // One key for each jolt plus a zero at either end: a vibrato of 10 makes 12 keys and 11 equal
    // steps between them.
    mKeys.assign(static_cast<size_t>(mVibrato) + 2, Vector3::zero());
    // Drawn once per Begin, so y keeps alternating in step with x and chance only decides whether
    // the two start out with the same sign or opposite ones.
    const float ySign = Random::value() < 0.5f ? -1.0f : 1.0f;
    for (int k = 1; k <= mVibrato; ++k) {
      // The first jolt has full strength and the later ones fall off evenly: a vibrato of 4 gives
      // 1, 0.75, 0.5, 0.25. The closing zero key does the rest of the settling.
      const float fade = 1.0f - static_cast<float>(k - 1) / static_cast<float>(mVibrato);
      const float sign = k % 2 == 1 ? 1.0f : -1.0f;
      // Each axis draws its own share, from half to all of its strength, so the jolts vary without
      // passing the strength given.
      mKeys[k] = Vector3{sign * mStrength.x * Random::Range(0.5f, 1.0f),
                         sign * ySign * mStrength.y * Random::Range(0.5f, 1.0f),
                         sign * mStrength.z * Random::Range(0.5f, 1.0f)} *
                 fade;
    }
  }

  void Apply(float position) override {
    const float p = std::clamp(position, 0.0f, 1.0f);
    const float steps = p * static_cast<float>(mVibrato + 1);
    // At position 1 with a vibrato of 10, steps is 11; holding k at 10 keeps k + 1 inside the
    // keys, and the blend factor of 1 then lands on the closing zero.
    const int k = std::min(static_cast<int>(std::floor(steps)), mVibrato);
    // The offset is added to the value read in Begin, not to the current one, so jolts do not pile
    // up. Anything else that writes this property during the shake is overwritten.
    mSet(mOrigin + Vector3::Lerp(mKeys[k], mKeys[k + 1], steps - static_cast<float>(k)));
  }

 private:
  Vector3Get mGet;
  Vector3Set mSet;
  Vector3 mStrength;
  int mVibrato;
  Vector3 mOrigin;
  std::vector<Vector3> mKeys;  // offsets at evenly spaced times; the first and last are zero
};

// Alpha from its start value; the other components are left as they are.
class FadeDriver final : public TweenDriver {
 public:
  FadeDriver(std::function<eng::Color()> get, std::function<void(const eng::Color&)> set, float end)
      : mGet(std::move(get)), mSet(std::move(set)), mEnd(end) {}

  void Begin() override { mStart = mGet().a; }
  // Reads the whole colour again but takes alpha from mStart, so rounding in the target does not
  // build up. Going from 0.2 to 1 at an overshot position of 1.1 gives 1.08, which is written as
  // 1.
  void Apply(float position) override {
    eng::Color c = mGet();
    c.a = std::clamp(mStart + (mEnd - mStart) * position, 0.0f, 1.0f);
    mSet(c);
  }

 private:
  std::function<eng::Color()> mGet;
  std::function<void(const eng::Color&)> mSet;
  float mStart = 0.0f;
  float mEnd;
};

Vector3Get WorldPosition(Transform* t) {
  return [t] { return t->position(); };
}
Vector3Set SetWorldPosition(Transform* t) {
  return [t](const Vector3& v) { t->SetPosition(v); };
}
Vector3Get LocalPosition(Transform* t) {
  return [t] { return t->localPosition(); };
}
Vector3Set SetLocalPosition(Transform* t) {
  return [t](const Vector3& v) { t->SetLocalPosition(v); };
}
Vector3Get LocalScale(Transform* t) {
  return [t] { return t->localScale(); };
}
Vector3Set SetLocalScale(Transform* t) {
  return [t](const Vector3& v) { t->SetLocalScale(v); };
}

// One axis (0 x, 1 y) of a vector property, leaving the others free for other tweens.
TweenPtr AxisTo(Transform& transform, Vector3Get get, Vector3Set set, int axis, float end, float duration) {
  // Any axis other than 0 means y; z cannot be reached through here.
  auto read = [get, axis] { return axis == 0 ? get().x : get().y; };
  // The vector is read again at each write and only one component replaced, so a MoveX and a MoveY
  // on the same transform both take effect.
  auto write = [get, set, axis](float v) {
    Vector3 value = get();
    (axis == 0 ? value.x : value.y) = v;
    set(value);
  };
  return Tween::To(&transform, read, write, end, duration);
}

TweenPtr PathTo(Transform& transform, Vector3Get get, Vector3Set set, std::vector<Vector3> points, float duration,
                std::function<void(const PathProgress&)> onProgress) {
  auto driver = std::make_unique<PathDriver>(std::move(get), std::move(set), std::move(points), std::move(onProgress));
  // Create returns an unbound tween. Binding it to the transform is what stops the driver from
  // using its raw pointer once the transform is gone.
  return Tween::Create(std::move(driver), duration)->SetTarget(&transform);
}

// z stays 0, so the float forms of the shakes leave depth alone.
Vector3 Flat(float strength) { return {strength, strength, 0.0f}; }

}  // namespace

// The transform pointers captured below are safe: a tween only calls its
// driver while its target, the transform, is alive.

TweenPtr Tweens::Move(Transform& transform, Vector3 end, float duration) {
  // Bound to the transform, not to its GameObject; a kill aimed at the GameObject still finds it,
  // since IsBoundTo also matches components.
  return Tween::To(&transform, WorldPosition(&transform), SetWorldPosition(&transform), end, duration);
}

TweenPtr Tweens::MoveX(Transform& transform, float endX, float duration) {
  return AxisTo(transform, WorldPosition(&transform), SetWorldPosition(&transform), 0, endX, duration);
}

TweenPtr Tweens::MoveY(Transform& transform, float endY, float duration) {
  return AxisTo(transform, WorldPosition(&transform), SetWorldPosition(&transform), 1, endY, duration);
}

TweenPtr Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
  return Tween::To(&transform, LocalPosition(&transform), SetLocalPosition(&transform), end, duration);
}

TweenPtr Tweens::LocalMoveX(Transform& transform, float endX, float duration) {
  return AxisTo(transform, LocalPosition(&transform), SetLocalPosition(&transform), 0, endX, duration);
}

TweenPtr Tweens::LocalMoveY(Transform& transform, float endY, float duration) {
  return AxisTo(transform, LocalPosition(&transform), SetLocalPosition(&transform), 1, endY, duration);
}

TweenPtr Tweens::Scale(Transform& transform, Vector3 end, float duration) {
  return Tween::To(&transform, LocalScale(&transform), SetLocalScale(&transform), end, duration);
}

TweenPtr Tweens::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, Vector3{end, end, end}, duration);
}

TweenPtr Tweens::ScaleX(Transform& transform, float endX, float duration) {
  return AxisTo(transform, LocalScale(&transform), SetLocalScale(&transform), 0, endX, duration);
}

TweenPtr Tweens::ScaleY(Transform& transform, float endY, float duration) {
  return AxisTo(transform, LocalScale(&transform), SetLocalScale(&transform), 1, endY, duration);
}

TweenPtr Tweens::Rotate(Transform& transform, Vector3 endEuler, float duration) {
  Transform* t = &transform;
  // The angles are treated as plain numbers and no shortest way is sought: from 350 to 10 turns
  // back through 340 degrees, and an end of 370 is needed to go forward by 20.
  return Tween::To(
      t, [t] { return t->eulerAngles(); }, [t](const Vector3& v) { t->SetEulerAngles(v); }, endEuler, duration);
}

TweenPtr Tweens::LocalRotate(Transform& transform, Vector3 endEuler, float duration) {
  Transform* t = &transform;
  return Tween::To(
      t, [t] { return t->localEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); }, endEuler,
      duration);
}

TweenPtr Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration,
                      std::function<void(const PathProgress&)> onProgress) {
  return PathTo(transform, WorldPosition(&transform), SetWorldPosition(&transform), std::move(points), duration,
                std::move(onProgress));
}

TweenPtr Tweens::LocalPath(Transform& transform, std::vector<Vector3> points, float duration,
                           std::function<void(const PathProgress&)> onProgress) {
  return PathTo(transform, LocalPosition(&transform), SetLocalPosition(&transform), std::move(points), duration,
                std::move(onProgress));
}

TweenPtr Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato) {
  return Shake(&transform, LocalScale(&transform), SetLocalScale(&transform), duration, strength, vibrato);
}

TweenPtr Tweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato) {
  return ShakeScale(transform, duration, Flat(strength), vibrato);
}

TweenPtr Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato) {
  // Works on the local position, so a parent that moves during the shake still carries the
  // transform along.
  return Shake(&transform, LocalPosition(&transform), SetLocalPosition(&transform), duration, strength, vibrato);
}

TweenPtr Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato) {
  return ShakePosition(transform, duration, Flat(strength), vibrato);
}

TweenPtr Tweens::Shake(Handle<Object> target, std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                       float duration, Vector3 strength, int vibrato) {
  auto driver = std::make_unique<ShakeDriver>(std::move(get), std::move(set), strength, vibrato);
  // Linear replaces the default ease so that the jolts come at an even pace; an ease-out would
  // crowd them into the beginning.
  return Tween::Create(std::move(driver), duration)->SetEase(Ease::Linear)->SetTarget(target);
}

TweenPtr Tweens::Fade(Handle<Object> target, std::function<eng::Color()> get,
                      std::function<void(const eng::Color&)> set, float endAlpha, float duration) {
  auto driver = std::make_unique<FadeDriver>(std::move(get), std::move(set), endAlpha);
  // No ease is set here, so a fade takes the system's default, unlike a shake.
  return Tween::Create(std::move(driver), duration)->SetTarget(target);
}

TweenPtr Tweens::Color(Handle<Object> target, std::function<eng::Color()> get,
                       std::function<void(const eng::Color&)> set, eng::Color end, float duration) {
  return Tween::To(target, std::move(get), std::move(set), end, duration);
}

TweenPtr Tweens::Fill(Handle<Object> target, std::function<float()> get, std::function<void(float)> set, float endFill,
                      float duration) {
  auto clamped = [set = std::move(set)](float v) { set(std::clamp(v, 0.0f, 1.0f)); };
  // Both clamps matter. The one in the setter catches overshooting eases; the one on the end keeps
  // the timing, since a linear fill from 0 to 1.5 would look full after two thirds of the
  // duration.
  return Tween::To(target, std::move(get), clamped, std::clamp(endFill, 0.0f, 1.0f), duration);
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback) {
  // There is nothing to animate, hence no driver and no duration: the delay is the whole run and
  // OnComplete makes the call. Being unbound, it is not found by Kill(target) unless the caller
  // chains SetTarget, though KillAll does reach it.
  return Tween::Create(nullptr, 0.0f)->SetDelay(delay)->SetEase(Ease::Linear)->OnComplete(std::move(callback));
}

int Tweens::Kill(Handle<Object> target, bool complete) {
  auto* system = Runtime::instance().FindSystem<TweenSystem>();
  // A handle whose object is gone reads null, and the system answers 0 for null.
  return system ? system->Kill(target.get(), complete) : 0;
}

void Tweens::KillAll(bool complete) {
  if (auto* system = Runtime::instance().FindSystem<TweenSystem>()) system->KillAll(complete);
}

bool Tweens::IsTweening(Handle<Object> target) {
  auto* system = Runtime::instance().FindSystem<TweenSystem>();
  return system != nullptr && system->IsTweening(target.get());
}

}  // namespace eng
