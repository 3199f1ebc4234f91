/*
 * Keeps a light's colour in step with the run clock by comparing the hour with the colour last
 * chosen. OnEnable sets the steady colour and starts a repeating Check, which starts a two-part
 * tween when day and night have changed over. mIsNowDayColor holds the target side and
 * mIsDuringChange blocks checks until the tween ends. OnDisable stops the timer and the tweens,
 * and the next OnEnable begins afresh.
 */
#include "game/scenes/fx/CameraLightSwithFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Light2D.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/scenes/objects/SoundManger.h"

namespace {

// A function-local static is built on first use, so setting the player does not depend on the
// order in which globals are initialised.
std::function<void(std::string_view)>& EffectPlayer() {
  static std::function<void(std::string_view)> player;
  return player;
}

void PlayEffect(std::string_view name) {
  if (EffectPlayer()) {
    EffectPlayer()(name);
    return;
  }
  if (SoundManger* sound = SoundManger::instance()) sound->PlayFXByName(name);
}

}  // namespace

void CameraLightSwithFX::SetEffectPlayer(std::function<void(std::string_view)> player) {
  EffectPlayer() = std::move(player);
}

void CameraLightSwithFX::ReadFields(const eng::PrefabFields& fields) {
  day = fields.GetColor("day", day);
  nightFall = fields.GetColor("nightFall", nightFall);
  night = fields.GetColor("night", night);
  dayBreak = fields.GetColor("dayBreak", dayBreak);
}

// Both limits count as day, so 19:59 is still day and 20:00 is night. Without a run the hour is
// taken as 6, which gives day.
bool CameraLightSwithFX::IsDayHour() {
  const auto& gameVo = VoManger::instance().gameVo;
  const int hour = gameVo ? gameVo->date.hour : DAY_START;
  return hour >= DAY_START && hour <= DAY_END;
}

void CameraLightSwithFX::OnEnable() {
  mCameraLight = gameObject().GetComponent<eng::Light2D>();
  if (!mCameraLight) {
    eng::Log::Error("CameraLightSwithFX needs a Light2D on " + gameObject().name());
    return;
  }
  mIsDuringChange = false;
  mIsNowDayColor = IsDayHour();
  // Set directly without a tween, so an object enabled at night does not fade in from day.
  mCameraLight->SetColor(mIsNowDayColor ? day : night);
  InvokeRepeating([this] { Check(); }, 1.0f, 1.0f);
}

void CameraLightSwithFX::OnDisable() {
  CancelInvoke();
  // The sequence is bound to this component and its tweens to the light, so both targets are
  // cleared. The flag is reset by hand because a killed sequence may not reach OnComplete, and a
  // flag left on would block all later checks.
  eng::Tweens::Kill(this);
  if (mCameraLight) eng::Tweens::Kill(eng::Handle<eng::Object>(mCameraLight.get()));
  mIsDuringChange = false;
}

void CameraLightSwithFX::Check() {
  if (mIsDuringChange || !mCameraLight) return;
  const bool isDay = IsDayHour();
  if (isDay == mIsNowDayColor) return;
  mIsDuringChange = true;
  // Records the new side at the start of the change. If the hour changes over again during the 4
  // seconds, the first check afterwards sees the difference and starts the way back.
  mIsNowDayColor = isDay;
  eng::Light2D* light = mCameraLight.get();
  const std::function<eng::Color()> get = [light] { return light->color(); };
  const std::function<void(const eng::Color&)> set = [light](const eng::Color& c) { light->SetColor(c); };
  const eng::Color middle = isDay ? dayBreak : nightFall;
  const eng::Color end = isDay ? day : night;
  // At hour 20 after a day colour, this goes to nightFall in 2 seconds and to night in 2 more.
  eng::Sequence::Create()
      ->Append(eng::Tween::To(light, get, set, middle, STEP_SECONDS)->SetEase(eng::Ease::Linear))
      ->Append(eng::Tween::To(light, get, set, end, STEP_SECONDS)->SetEase(eng::Ease::Linear))
      ->SetTarget(this)
      ->OnComplete([this] { mIsDuringChange = false; });
  if (!isDay) PlayEffect(NIGHT_COMING_EFFECT);
}
