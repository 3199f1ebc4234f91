/*
 * Works out a camera position each LateUpdate: the targets' blended centre, then the right bound,
 * then the bounds, then the shake. The shaken position goes into the transform, so the rig also
 * remembers the unshaken one and starts from that in the next frame; otherwise the wobble would
 * add up.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/res/PrefabFields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

CameraRig* CameraRig::main() {
  Camera* camera = Camera::main();
  return camera ? camera->gameObject().GetComponent<CameraRig>() : nullptr;
}

// Dead handles and weights of zero or less are skipped. Targets at x 0 (weight 1) and x 10 (weight
// 3) give 30 / 4 = 7.5. On false, out is left untouched, which FollowPoint relies on.
bool CameraRig::Centre(const std::vector<Target>& targets, Vector3& out) {
  float total = 0.0f;
  Vector3 sum;
  for (const Target& t : targets) {
    if (!t.transform || t.weight <= 0.0f) continue;
    sum = sum + t.transform->position() * t.weight;
    total += t.weight;
  }
  if (total <= 0.0f) return false;
  out = sum * (1.0f / total);
  return true;
}

void CameraRig::SetTargets(std::vector<Target> targets, float blendSeconds) {
  // Must be read before the old targets are moved away and the blend clock is reset.
  const Vector3 here = FollowPoint();
  mPrevious = std::move(mTargets);
  Vector3 ignored;
  // blendWeight still describes the previous blend here. Below 1 the view stood between two sets,
  // so the new blend starts from the fixed point mFrom and not from the old set's centre.
  mPreviousFixed = !Centre(mPrevious, ignored) || blendWeight() < 1.0f;
  mFrom = here;  // a blend cut short continues from where it stood
  mTargets = std::move(targets);
  mBlendTime = std::max(0.0f, blendSeconds);
  mBlendElapsed = 0.0f;
}

float CameraRig::blendWeight() const {
  if (mBlendTime <= 0.0f) return 1.0f;
  return std::clamp(mBlendElapsed / mBlendTime, 0.0f, 1.0f);
}

// If the transform still holds what LateUpdate wrote, the shake is taken off; any other position
// was set by someone else and becomes the new base.
Vector3 CameraRig::Unshaken() const {
  const Vector3 at = transform().position();
  return mHasLast && at == mLastSet ? mUnshaken : at;
}

Vector3 CameraRig::FollowPoint() const {
  const Vector3 own = Unshaken();
  Vector3 next;
  if (!Centre(mTargets, next)) return own;
  const float w = blendWeight();
  if (w >= 1.0f) return {next.x, next.y, own.z};
  Vector3 from = mFrom;
  // If the old targets have all died since, from keeps mFrom.
  if (!mPreviousFixed) Centre(mPrevious, from);
  return {from.x + (next.x - from.x) * w, from.y + (next.y - from.y) * w, own.z};
}

void CameraRig::Shake() { Shake(shakeAmplitude, shakeDuration); }

void CameraRig::Shake(float amplitude, float seconds) {
  if (seconds <= 0.0f) return;
  mShakeAmplitude = amplitude;
  mShakeTotal = seconds;
  mShakeLeft = seconds;
}

// The wobble fades linearly: with amplitude 0.1 and half the time left, each axis stays within
// 0.05. The factor 1.3 makes y run at a different rate from x, so the path is not a plain circle.
Vector3 CameraRig::ShakeOffset() const {
  if (mShakeLeft <= 0.0f || mShakeTotal <= 0.0f) return {};
  const float t = mShakeTotal - mShakeLeft;
  const float fade = mShakeLeft / mShakeTotal;
  const float phase = 2.0f * std::numbers::pi_v<float> * shakeFrequency * t;
  return {std::sin(phase) * mShakeAmplitude * fade, std::cos(phase * 1.3f) * mShakeAmplitude * fade, 0.0f};
}

void CameraRig::LateUpdate() {
  const float dt = Time::deltaTime();
  mBlendElapsed = std::min(mBlendElapsed + dt, std::max(mBlendTime, 0.0f));
  Vector3 base = FollowPoint();
  if (hasRightBound()) {
    const Camera* camera = gameObject().GetComponent<Camera>();
    const float halfWidth = camera ? camera->orthographicSize() * camera->aspect() : 0.0f;
    // With the bound at 20, size 5 and aspect 1.6 the half width is 8, so the centre stops at x
    // 12.
    base.x = std::min(base.x, mRightBound - halfWidth);
  }
  if (mHasBounds) base = ClampToBounds(base);
  // Counted down before the offset is computed, so the frame in which the shake runs out is
  // already unshaken.
  mShakeLeft = std::max(0.0f, mShakeLeft - dt);
  const Vector3 offset = ShakeOffset();
  mUnshaken = base;
  mLastSet = mShakeLeft > 0.0f ? base + offset : base;
  mHasLast = true;
  transform().SetPosition(mLastSet);
  // Read back because Unshaken compares exactly, and the transform may not return the very same
  // floats.
  mLastSet = transform().position();
}

Vector3 CameraRig::ClampToBounds(Vector3 point) const {
  const Camera* camera = gameObject().GetComponent<Camera>();
  const float halfHeight = camera ? camera->orthographicSize() : 0.0f;
  const float halfWidth = camera ? halfHeight * camera->aspect() : 0.0f;
  const auto clamp = [](float value, float lo, float hi, float half) {
    // Also keeps the limits below in order, as std::clamp requires. With a half width of 8, an
    // area from 0 to 10 gives 5, and one from 0 to 40 allows 8 to 32.
    if (hi - lo <= half * 2.0f) return (lo + hi) * 0.5f;
    return std::clamp(value, lo + half, hi - half);
  };
  point.x = clamp(point.x, mBounds.xMin(), mBounds.xMax(), halfWidth);
  point.y = clamp(point.y, mBounds.yMin(), mBounds.yMax(), halfHeight);
  return point;
}

void CameraRig::ReadFields(const PrefabFields& fields) {
  if (fields.Has("rightBound")) mRightBound = fields.GetFloat("rightBound", mRightBound);
  if (fields.Has("bounds")) {
    const std::vector<float> v = fields.GetFloats("bounds");
    if (v.size() >= 4) SetBounds({v[0], v[1], v[2], v[3]});
  }
  shakeAmplitude = fields.GetFloat("shakeAmplitude", shakeAmplitude);
  shakeDuration = fields.GetFloat("shakeDuration", shakeDuration);
  shakeFrequency = fields.GetFloat("shakeFrequency", shakeFrequency);
}

}  // namespace eng
