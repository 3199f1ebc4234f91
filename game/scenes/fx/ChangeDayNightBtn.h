#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Light2D;
}

// A button that flips the ambient colour of lightCamera between dayColor and
// nightColor.
class ChangeDayNightBtn : public eng::Component {
 public:
  eng::Handle<eng::Light2D> lightCamera;
  eng::Color dayColor = eng::Color::white();
  eng::Color nightColor = eng::Color::white();
  bool isDayColor = true;

  void OnClickChangeDayNight();

  void ReadFields(const eng::PrefabFields& fields) override;
};
