#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <limits>
#include <vector>

namespace eng {

class Transform;

// Moves its object (usually the one with the Camera) in LateUpdate, on scaled
// time. With targets it follows their weight-averaged position (x and y; z
// stays); a new set of targets is blended in linearly from the old set over
// the given seconds. Without targets the object stays where it was put. The
// view's right edge never passes rightBound (with a Camera on the object;
// else its x does). A shake adds a decaying wobble on top and leaves the
// object exactly at its unshaken place when it ends.
//
// Template fields: "rightBound", "bounds" [x, y, width, height],
// "shakeAmplitude", "shakeDuration", "shakeFrequency".
class CameraRig final : public Component {
 public:
  struct Target {
    Handle<Transform> transform;
    float weight = 1.0f;
  };

  // The rig on the main camera's object; null when there is none.
  static CameraRig* main();

  // blendSeconds <= 0 switches at once.
  void SetTargets(std::vector<Target> targets, float blendSeconds = 0.0f);
  const std::vector<Target>& targets() const { return mTargets; }
  // 0 right after SetTargets (old set only) up to 1 (new set only).
  float blendWeight() const;
  // Where the targets place the object now, before bound and shake; the
  // object's own unshaken position when no target is alive.
  Vector3 FollowPoint() const;

  bool hasRightBound() const { return mRightBound < std::numeric_limits<float>::infinity(); }
  float rightBound() const { return mRightBound; }
  void SetRightBound(float x) { mRightBound = x; }
  void ClearRightBound() { mRightBound = std::numeric_limits<float>::infinity(); }
  // Keeps the view (with a Camera on the object; else its position) inside
  // world: on an axis where the view is wider than world, the view is centred
  // on it. Applied after rightBound.
  bool hasBounds() const { return mHasBounds; }
  const Rect& bounds() const { return mBounds; }
  void SetBounds(Rect world) {
    mBounds = world;
    mHasBounds = true;
  }
  void ClearBounds() { mHasBounds = false; }

  // With the rig's own settings.
  void Shake();
  void Shake(float amplitude, float seconds);
  bool isShaking() const { return mShakeLeft > 0.0f; }
  float shakeAmplitude = 0.1f;
  float shakeDuration = 0.3f;
  float shakeFrequency = 25.0f;

  void ReadFields(const PrefabFields& fields) override;

 protected:
  void LateUpdate() override;

 private:
  // Weighted mean of the live targets; false when none is alive.
  static bool Centre(const std::vector<Target>& targets, Vector3& out);
  Vector3 ShakeOffset() const;
  Vector3 ClampToBounds(Vector3 point) const;
  // The position without the shake; a move by anyone else is taken as is.
  Vector3 Unshaken() const;

  std::vector<Target> mTargets;
  std::vector<Target> mPrevious;
  bool mPreviousFixed = false;  // mPrevious had no live target: blend from mFrom
  Vector3 mFrom;
  float mBlendTime = 0.0f;
  float mBlendElapsed = 0.0f;
  float mRightBound = std::numeric_limits<float>::infinity();
  Rect mBounds;
  bool mHasBounds = false;
  float mShakeAmplitude = 0.0f;
  float mShakeTotal = 0.0f;
  float mShakeLeft = 0.0f;
  Vector3 mUnshaken;  // where the object would be without the shake
  Vector3 mLastSet;   // what LateUpdate put there, shake included
  bool mHasLast = false;
};

}  // namespace eng
