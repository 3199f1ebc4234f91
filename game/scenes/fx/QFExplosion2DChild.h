#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "game/framework/QFRecyclableObject.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

class QFExplosion2D;

// A piece of a QFExplosion2D. Once its body sleeps after the blast it fades
// out over 0.5 s of game time, stops and reports to its parent; taken from
// the pool again it is opaque white and back at its starting place.
class QFExplosion2DChild : public QFRecyclableObject {
 public:
  static constexpr float FADE_SECONDS = 0.5f;

  void Initialize() override;
  void OnRestore() override;

  bool isDuringDestory() const { return mIsDuringDestory; }

  eng::Handle<QFExplosion2D> mParent;

 protected:
  void FixedUpdate() override;
  // The per-step check: starts the fade once the body sleeps.
  virtual void CheckExplodeFinish();

  eng::Handle<eng::Rigidbody2D> mRig;
  eng::Handle<eng::SpriteRenderer> mSp;
  eng::Vector3 mStartPosV3;
  bool mIsDuringDestory = false;
};
