#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

// The blood bar over an actor, on its follow node under "BloodBar".
// Template fields: "bg", "progress" (paths of the two sprites).
class ActorBloodBar : public eng::Component {
 public:
  static constexpr float SHOW_SECONDS = 0.8f;
  static constexpr float FADE_SECONDS = 0.2f;

  // Sets the fill to max(now, 0) / max without showing the bar.
  void Initialize(int now, int max);
  // Shows the bar at that fill (red at 0.3 or less, yellow at 0.5 or less,
  // else green); it fades out 0.8 s of game time after the last Show.
  void Show(int now, int max);

  bool isShown() const { return mShown; }
  float fill() const { return mFill; }

  eng::Handle<eng::SpriteRenderer> bg;
  eng::Handle<eng::SpriteRenderer> progress;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Update() override;

 private:
  void SetFill(int now, int max);
  void SetAlpha(float alpha);

  bool mShown = false;
  float mFill = 1.0f;
  float mShowTime = 0.0f;
};
