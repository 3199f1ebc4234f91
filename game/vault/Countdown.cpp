/*
 * A coroutine writes the remaining time to the label, waits a second and lowers the count, then
 * clears the label and runs the end callback. The coroutine id is 0 while nothing runs, which is
 * how stopping knows whether there is work to do.
 */
#include "game/vault/Countdown.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/PrefabFields.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultRoom.h"

#include <utility>

void Countdown::StartCountdown(int32_t time) {
  // The power room's label shows collectable power, not a count.
  if (const VaultRoom* owner = room.get(); owner && owner->RoomID == VaultGlobal::PowerRoomID) return;
  // Two routines would both lower the same counter, so the old one stops first.
  StopCountdown();
  countdownTime = time;
  mRoutine = StartCoroutine(CountDown());
}

void Countdown::StopCountdown() {
  if (mRoutine != 0) StopCoroutine(mRoutine);
  mRoutine = 0;
}

std::string Countdown::FormatTime(int32_t seconds) {
  const int32_t t = seconds < 0 ? 0 : seconds;
  const int32_t m = t / 60;
  const int32_t s = t % 60;
  // 75 gives 01:15 and 600 gives 10:00; negative input reads as 00:00.
  std::string text = t < 600 ? "0" + std::to_string(m) : std::to_string(m);
  text += ":";
  text += s < 10 ? "0" + std::to_string(s) : std::to_string(s);
  return text;
}

eng::Coroutine Countdown::CountDown() {
  // Zero is shown for a full second too: a start at 3 ends after about four seconds.
  while (countdownTime >= 0) {
    if (eng::TextRenderer* label = text_countdown.get()) label->SetText(FormatTime(countdownTime));
    co_await eng::WaitForSeconds{1.0f};
    countdownTime -= 1;
    if (countdownTime < 0) {
      // Cleared before the callback, so a callback that starts a new count does not stop this
      // routine or lose the new id.
      mRoutine = 0;
      if (eng::TextRenderer* label = text_countdown.get()) label->SetText({});
      if (Ac_countdownEndCallback) {
        // Runs a copy, because the callback may replace the member while it executes.
        auto callback = Ac_countdownEndCallback;
        callback();
      }
      co_return;
    }
  }
  mRoutine = 0;
}

void Countdown::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("text_countdown"))
    text_countdown = fields.FindComponent<eng::TextRenderer>("text_countdown", "TextRenderer");
  if (fields.Has("icon_renderer"))
    icon_renderer = fields.FindComponent<eng::SpriteRenderer>("icon_renderer", "SpriteRenderer");
  if (fields.Has("room")) room = fields.FindComponent<VaultRoom>("room", "VaultRoom");
}
