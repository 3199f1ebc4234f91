#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
}
class QFTextField;

// One of the player's three stat bars of the status HUD. Polls the player's
// stats every frame and redraws (text "current/max", fill tweened in 0.2 s
// of real time) only when the value or the maximum changed.
//
// Template fields: "propertyType" (`type`: 0 blood, 1 hunger, 2 energy), "progress" (the
// fill Image), "valueTF" (a QFTextField).
class PlayerPropertyProgressBar : public eng::Component {
 public:
  enum class TYPE { BLOOD = 0, HUNGRY = 1, ENERGY = 2 };
  static constexpr float FILL_SECONDS = 0.2f;

  TYPE type = TYPE::BLOOD;
  eng::Handle<eng::Image> progress;
  eng::Handle<QFTextField> valueTF;

  // The two values of `type` from the player's stats; 1 / 1 without a
  // player or for an unknown type.
  int nowCurrentValue() const;
  int nowMaxValue() const;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Update() override;

 private:
  int mLastCheckCurrentValue = -1;
  int mLastCheckMaxValue = -1;
  eng::TweenPtr mFillTween;
};
