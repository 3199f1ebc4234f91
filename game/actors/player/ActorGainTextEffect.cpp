/*
 * Animates a pooled label through a wait, a quick pop in size, a climb and a fade.
 * PlayPositiveEffect splits the colour tag from the text, resets the clock and hides the label.
 * Update then works out scale, height and alpha from the time since the delay ended, so rounding
 * does not build up from frame to frame. When the fade ends the object is despawned to its pool.
 */
#include "game/actors/player/ActorGainTextEffect.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/FontAsset.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/PoolManager.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

#include <algorithm>

namespace {

constexpr float FADE_IN_SECONDS = 0.01f;
constexpr float POP_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float RISE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 0.3f;
constexpr float RISE = 0.6f;

// The colour of a leading "<color=green>" or "<#00aeff>" tag, and the text without it.
eng::Color Colour(const std::string& rich, std::string& plain) {
  plain = rich;
  if (rich.empty() || rich[0] != '<') return eng::Color::white();
  const size_t end = rich.find('>');
  if (end == std::string::npos) return eng::Color::white();
  const std::string tag = rich.substr(1, end - 1);
  plain = rich.substr(end + 1);
  if (tag == "color=green") return eng::Color::FromBytes(95, 174, 90);
  std::string hex = tag[0] == '#' ? tag.substr(1) : "";
  if (hex.size() != 6) return eng::Color::white();
  auto byte = [&](size_t i) { return static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)); };
  return eng::Color::FromBytes(byte(0), byte(2), byte(4));
}

}  // namespace

void ActorGainTextEffect::PlayPositiveEffect(const std::string& text, float delay) {
  mText = text;
  mDelay = delay;
  mElapsed = 0.0f;
  mStartY = transform().position().y;
  mPlaying = true;
  // Matches the scale the pop starts from, so the first animated frame makes no jump.
  transform().SetLocalScale({0.3f, 0.3f, 1.0f});
  if (auto* label = GetComponent<eng::TextRenderer>()) {
    std::string plain;
    eng::Color colour = Colour(text, plain);
    // Alpha 0 keeps the text hidden while Update waits out the delay.
    colour.a = 0.0f;
    label->SetText(plain);
    label->SetColor(colour);
    // The stat names are localised: the language's font draws them.
    const std::string& language = I18NLanguage::Current();
    if (language != I18NLanguage::DEFAULT_LANGUAGE) {
      if (auto font = QuillframeFacade::RES().GetRes<eng::FontAsset>("Font/" + language)) label->SetFontFile(font->file());
    }
  }
}

void ActorGainTextEffect::Update() {
  if (!mPlaying) return;
  mElapsed += eng::Time::deltaTime();
  const float t = mElapsed - mDelay;
  if (t < 0.0f) return;
  float scale = 1.0f;
  if (t < POP_SECONDS) {
    // Grows from 0.3 to 1.3: at t = 0.1 the scale is 0.8.
    scale = 0.3f + (1.3f - 0.3f) * t / POP_SECONDS;
  } else if (t < POP_SECONDS + SETTLE_SECONDS) {
    scale = 1.3f - 0.3f * (t - POP_SECONDS) / SETTLE_SECONDS;
  }
  const float afterPop = t - POP_SECONDS - SETTLE_SECONDS;
  // afterPop is negative during the pop and settle, and the clamp holds the rise at 0 until they
  // end. At t = 0.55 it is 0.25, so the text stands 0.3 above its start.
  const float rise = RISE * std::clamp(afterPop / RISE_SECONDS, 0.0f, 1.0f);
  const float fade = afterPop - RISE_SECONDS;
  // Fade-in and fade-out multiply: at t = 0.95 fade is 0.15 and alpha is 0.5.
  const float alpha = std::min(t / FADE_IN_SECONDS, 1.0f) * (1.0f - std::clamp(fade / FADE_SECONDS, 0.0f, 1.0f));
  transform().SetLocalScale({scale, scale, 1.0f});
  const eng::Vector3 p = transform().position();
  transform().SetPosition({p.x, mStartY + rise, p.z});
  if (auto* label = GetComponent<eng::TextRenderer>()) {
    eng::Color c = label->color();
    c.a = alpha;
    label->SetColor(c);
  }
  if (fade >= FADE_SECONDS) {
    // Cleared so that Update does nothing on the pooled object until the next play.
    mPlaying = false;
    eng::PoolManager::Despawn(&gameObject());
  }
}
