/*
 * Derives a light's colour directly from the run clock, with no tweens. Update passes the hour and
 * minute to ColorAt, a pure function of its arguments and the four template colours, so a jump in
 * the clock gives the right colour at the next update.
 */
#include "game/scenes/fx/ChangeCameraLightByGameTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Light2D.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"

#include <algorithm>

namespace {

constexpr float BLEND_MINUTES = 30.0f;

// The share of the target colour grows with the minute and stops at 1: minute 15 gives 0.5, while
// minute 45 gives 1.5, cut to 1.
eng::Color Blend(const eng::Color& from, const eng::Color& to, int minute) {
  const float t = std::min(static_cast<float>(minute) / BLEND_MINUTES, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

void ChangeCameraLightByGameTime::ReadFields(const eng::PrefabFields& fields) {
  day = fields.GetColor("day", day);
  nightFall = fields.GetColor("nightFall", nightFall);
  night = fields.GetColor("night", night);
  dayBreak = fields.GetColor("dayBreak", dayBreak);
}

// Hours 5 and 20 blend, 6 to 19 are day and the rest fall through to night. At 05:15 the colour is
// halfway from night to dayBreak.
eng::Color ChangeCameraLightByGameTime::ColorAt(int hour, int minute) const {
  if (hour == NIGHT_END) return Blend(night, dayBreak, minute);
  if (hour >= DAY_START && hour < DAY_END) return day;
  if (hour == DAY_END) return Blend(day, nightFall, minute);
  return night;
}

void ChangeCameraLightByGameTime::OnEnable() {
  // Forgets the last second seen, so the light is coloured again after enabling even if the clock
  // has stood still.
  mLastCheckSecond = -1;
  mCameraLight = gameObject().GetComponent<eng::Light2D>();
  if (!mCameraLight) eng::Log::Error("ChangeCameraLightByGameTime needs a Light2D on " + gameObject().name());
}

void ChangeCameraLightByGameTime::Update() {
  const auto& gameVo = VoManger::instance().gameVo;
  if (!mCameraLight || !gameVo) return;
  const GameDateTime& date = gameVo->date;
  if (date.secondFromStart == mLastCheckSecond) return;
  mCameraLight->SetColor(ColorAt(date.hour, date.min));
  mLastCheckSecond = date.secondFromStart;
}
