#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/IThrowableObject.h"

namespace eng {
class SpriteRenderer;
}

// An object a zombie throws. The first contact with a "Wall", or with a
// "GoodGuy", "Door" or "RoadBlock" that takes hits (which gets attackValue),
// spends it: it moves to the layer "Effect", waits 1 s, fades out over 0.5 s
// and is destroyed. Other contacts leave it flying and bouncing.
//
// Template fields: "throwPower".
class ZombieThrowItem : public eng::Component, public IThrowableObject {
 public:
  static constexpr float FADE_DELAY = 1.0f;
  static constexpr float FADE_TIME = 0.5f;

  void thrower(eng::GameObject* thrower) override { mThrower = thrower; }
  float throwStrength() const override { return throwPower; }
  float torqueStrength() const override { return 100.0f; }

  bool IsAlreadyHit() const { return mIsAlreadyHit; }

  void ReadFields(const eng::PrefabFields& fields) override;

  int attackValue = 0;
  float throwPower = 16.0f;

 protected:
  void Awake() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
  void OnCollisionStay2D(const eng::Collision2D& collision) override;

 private:
  void OnContact(eng::GameObject* other);
  void FadeOut();

  eng::Handle<eng::GameObject> mThrower;
  bool mIsAlreadyHit = false;
  eng::Handle<eng::SpriteRenderer> mRender;
};
