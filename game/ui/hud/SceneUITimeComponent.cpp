/*
 * Polls the run's date in an endless coroutine and passes it on to two text fields and the sun
 * marker. Start launches the loop, and Redraw compares the date with the cached values to decide
 * what to set.
 */
#include "game/ui/hud/SceneUITimeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFTextField.h"

namespace {

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

std::string SceneUITimeComponent::TimeText(int hour, int min) { return TwoDigits(hour) + ":" + TwoDigits(min); }

float SceneUITimeComponent::SunPos(int hour, int min) {
  // The cast comes before the division to keep the fraction. 12:00 gives 720 / 1440 = 0.5 and x =
  // -130 + 0.5 * 260 = 0; 06:00 gives 0.25 and x = -65.
  const float dayShare = static_cast<float>(hour * 60 + min) / 1440.0f;
  return SUN_START_POS + dayShare * (SUN_END_POS - SUN_START_POS);
}

void SceneUITimeComponent::Start() { StartCoroutine(RedrawLoop()); }

eng::Coroutine SceneUITimeComponent::RedrawLoop() {
  while (true) {
    Redraw();
    co_await eng::WaitForSeconds{REDRAW_SECONDS};
  }
}

void SceneUITimeComponent::Redraw() {
  const GameVo* game = VoManger::instance().gameVo.get();
  // The caches stay at -1 here, so the first pass that finds a record draws everything.
  if (game == nullptr) return;
  const GameDateTime& date = game->date;
  if (date.day != cacheDay) {
    // The cache is updated even when the text field is absent.
    cacheDay = date.day;
    if (QFTextField* tf = dayTF.get()) tf->SetText(std::to_string(date.day));
  }
  if (date.hour != cacheHour || date.min != cacheMin) {
    cacheHour = date.hour;
    cacheMin = date.min;
    if (QFTextField* tf = timeTF.get()) tf->SetText(TimeText(date.hour, date.min));
    if (eng::Transform* sun = sunImg.get()) {
      // Only x is replaced; y and z keep their current values.
      eng::Vector3 p = sun->localPosition();
      p.x = SunPos(date.hour, date.min);
      sun->SetLocalPosition(p);
    }
  }
}

void SceneUITimeComponent::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("dayTF")) dayTF = fields.FindComponent<QFTextField>("dayTF", "a QFTextField");
  if (fields.Has("timeTF")) timeTF = fields.FindComponent<QFTextField>("timeTF", "a QFTextField");
  if (fields.Has("sunImg")) {
    if (eng::GameObject* sun = fields.FindObject("sunImg")) sunImg = &sun->transform();
  }
}
