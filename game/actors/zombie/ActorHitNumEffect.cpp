/*
 * Animates a pooled hit number. PlayEffect sets text, start point and clock, and Update then works
 * out scale, height and alpha from mTime until the object is despawned; a negative mTime means
 * idle. The object must be in place before PlayEffect, because the rise starts from the position
 * read there.
 */
#include "game/actors/zombie/ActorHitNumEffect.h"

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

std::string ActorHitNumEffect::TextFor(int value) {
  if (value <= 0) return "<color=white>" + QuillframeFacade::I18N().GetText("Common_Miss") + "</color>";
  return "<color=red>- " + std::to_string(value) + "</color>";
}

void ActorHitNumEffect::PlayEffect(int value, bool isCriticalHit) {
  mText = TextFor(value);
  mIsCritical = isCriticalHit;
  mTime = 0.0f;
  mStart = transform().position();
  if (auto* label = GetComponent<eng::TextRenderer>()) {
    // The label draws plain text in one colour, in the language's font (the
    // miss word is localised).
    const std::string& language = I18NLanguage::Current();
    if (language != I18NLanguage::DEFAULT_LANGUAGE) {
      if (auto font = QuillframeFacade::RES().GetRes<eng::FontAsset>("Font/" + language)) label->SetFontFile(font->file());
    }
    label->SetText(value <= 0 ? QuillframeFacade::I18N().GetText("Common_Miss") : "-" + std::to_string(value));
    label->SetColor(value <= 0 ? eng::Color::white() : eng::Color::FromBytes(214, 69, 65));
  }
  // The same sizes as small in Update, so the growth starts without a jump.
  transform().SetLocalScale(eng::Vector3{1, 1, 1} * (isCriticalHit ? 0.8f : 0.3f));
}

void ActorHitNumEffect::Update() {
  if (mTime < 0.0f) return;
  mTime += eng::Time::deltaTime();
  const float big = mIsCritical ? 2.5f : 1.3f;
  const float settle = mIsCritical ? 1.4f : 1.0f;
  const float small = mIsCritical ? 0.8f : 0.3f;
  float scale = settle;
  // Grows for 0.2 s, shrinks for 0.1 s, then holds. A critical hit is at 0.8 + 1.7 * 0.5 = 1.65
  // after 0.1 s and at 1.95 after 0.25 s.
  if (mTime < 0.2f) {
    scale = small + (big - small) * (mTime / 0.2f);
  } else if (mTime < 0.3f) {
    scale = big + (settle - big) * ((mTime - 0.2f) / 0.1f);
  }
  transform().SetLocalScale(eng::Vector3{1, 1, 1} * scale);
  // Stays put until 0.3 s, then climbs 0.6 by 0.6 s; at 0.45 s it is 0.3 up. Measured from mStart,
  // so frame steps add no error.
  const float rise = std::clamp((mTime - 0.3f) / 0.3f, 0.0f, 1.0f) * 0.6f;
  transform().SetPosition(mStart + eng::Vector3{0, rise, 0});
  if (auto* label = GetComponent<eng::TextRenderer>()) {
    eng::Color c = label->color();
    // Opaque until 0.6 s, half transparent at 0.75 s and gone at 0.9 s.
    c.a = 1.0f - std::clamp((mTime - 0.6f) / 0.3f, 0.0f, 1.0f);
    label->SetColor(c);
  }
  if (mTime >= TOTAL_SECONDS) {
    // Idle again before it returns to the pool, so a reused number waits for its next PlayEffect.
    mTime = -1.0f;
    eng::PoolManager::Despawn(&gameObject());
  }
}
