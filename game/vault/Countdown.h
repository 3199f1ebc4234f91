#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class TextRenderer;
class SpriteRenderer;
}  // namespace eng
class VaultRoom;

// The label over a room that counts its job down once a game second.
class Countdown : public eng::Component {
 public:
  eng::Handle<eng::TextRenderer> text_countdown;
  eng::Handle<eng::SpriteRenderer> icon_renderer;
  eng::Handle<VaultRoom> room;
  std::function<void()> Ac_countdownEndCallback;

  int32_t CountdownTime() const { return countdownTime; }
  void SetCountdownTime(int32_t value) { countdownTime = value; }

  void StartCountdown(int32_t time);
  void StopCountdown();
  // mm:ss, minutes with a leading 0 below 600 s.
  static std::string FormatTime(int32_t seconds);

  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  eng::Coroutine CountDown();

  int32_t countdownTime = -1;
  eng::CoroutineId mRoutine = 0;
};
