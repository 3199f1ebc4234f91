#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class SpriteRenderer;
}

// The blood bar over an actor: a background and a fill whose x scale is the
// share of blood left. Shown for 0.8 s of game time after each change, then
// faded out over 0.2 s.
//
// Template fields: "bg", "progress" (paths of sprite objects in the template).
class ActorBloodBar final : public eng::Component {
 public:
  static constexpr float SHOW_SECONDS = 0.8f;
  static constexpr float FADE_SECONDS = 0.2f;

  // Sets the fill without showing the bar.
  void Initialize(int now, int max);
  void Show(int now, int max);

  float fill() const { return mFill; }
  bool isShown() const { return mShownAt >= 0.0f; }

  void ReadFields(const eng::PrefabFields& fields) override;

  eng::Handle<eng::SpriteRenderer> bg;
  eng::Handle<eng::SpriteRenderer> progress;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetFill(int now, int max);
  void SetAlpha(float alpha);

  float mFill = 1.0f;
  float mShownAt = -1.0f;
};
