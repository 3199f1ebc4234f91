#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string_view>

namespace eng {
class Light2D;
}

// Switches the ambient colour of the light on its object between day (hours
// 6 to 19) and night. It starts at the steady colour of the hour, then checks
// the run clock every game second; a switch runs two 2 s linear colour
// tweens (through dayBreak to day, or through nightFall to night, playing
// "NightComing"), during which checks are skipped.
class CameraLightSwithFX : public eng::Component {
 public:
  static constexpr int DAY_START = 6;
  static constexpr int DAY_END = 19;
  static constexpr const char* NIGHT_COMING_EFFECT = "NightComing";  // a SoundManger::FX name
  static constexpr float STEP_SECONDS = 2.0f;

  // Replaces the sound manager as the player of the night-coming effect
  // (tests record it); an empty player gives it back to the sound manager.
  static void SetEffectPlayer(std::function<void(std::string_view)> player);

  eng::Color day = eng::Color::white();
  eng::Color nightFall = eng::Color::white();
  eng::Color night = eng::Color::white();
  eng::Color dayBreak = eng::Color::white();

  bool isNowDayColor() const { return mIsNowDayColor; }
  bool isDuringChange() const { return mIsDuringChange; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool IsDayHour();
  void Check();

  eng::Handle<eng::Light2D> mCameraLight;
  bool mIsNowDayColor = true;
  bool mIsDuringChange = false;
};
