#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Light2D;
}

// Sets the ambient light to a grey of the slider's value.
class DayNightChangeSlider : public eng::Component {
 public:
  eng::Handle<eng::Light2D> lightCamera;

  void OnSliderValueChange(float value);

  // "lightCamera" (path of the object with the Light2D).
  void ReadFields(const eng::PrefabFields& fields) override;
};
