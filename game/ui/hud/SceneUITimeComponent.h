#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Transform;
}
class QFTextField;

// The HUD clock: the day counter, the time as "hh:mm" and a sun marker whose
// local x runs from -130 at 00:00 to 130 at 24:00. Redraws every 0.5 s of
// game time (standing still under dialogs), and only what changed.
//
// Template fields: "dayTF", "timeTF" (QFTextFields), "sunImg" (an object).
class SceneUITimeComponent : public eng::Component {
 public:
  static constexpr float SUN_START_POS = -130.0f;
  static constexpr float SUN_END_POS = 130.0f;
  static constexpr float REDRAW_SECONDS = 0.5f;

  eng::Handle<QFTextField> dayTF;
  eng::Handle<QFTextField> timeTF;
  eng::Handle<eng::Transform> sunImg;

  static std::string TimeText(int hour, int min);
  static float SunPos(int hour, int min);

  // Reads the run's clock and redraws what changed.
  void Redraw();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  eng::Coroutine RedrawLoop();

  int cacheDay = -1;
  int cacheHour = -1;
  int cacheMin = -1;
};
