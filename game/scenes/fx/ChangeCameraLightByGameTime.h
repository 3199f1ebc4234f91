#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Light2D;
}

// Sets the ambient colour of the light on its object from the run clock,
// whenever the clock's second counter has changed: from 05:00 night blends to
// dayBreak (reached at 05:30), 06:00 to 19:59 is day, from 20:00 day blends
// to nightFall (reached at 20:30), 21:00 to 04:59 is night.
class ChangeCameraLightByGameTime : public eng::Component {
 public:
  static constexpr int DAY_START = 6;
  static constexpr int DAY_END = 20;
  static constexpr int NIGHT_START = 21;
  static constexpr int NIGHT_END = 5;

  eng::Color day = eng::Color::white();
  eng::Color nightFall = eng::Color::white();
  eng::Color night = eng::Color::white();
  eng::Color dayBreak = eng::Color::white();

  // The ambient colour at hour:minute.
  eng::Color ColorAt(int hour, int minute) const;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  eng::Handle<eng::Light2D> mCameraLight;
  int mLastCheckSecond = -1;
};
