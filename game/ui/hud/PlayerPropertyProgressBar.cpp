/*
 * Mirrors one player stat in a text and a fill image. Update polls the current value and the
 * maximum, compares them with the last pair drawn and, on a change, rewrites the text and starts a
 * new fill tween. The stats are looked up through the player on each poll, so no pointer to them
 * is kept between frames.
 */
#include "game/ui/hud/PlayerPropertyProgressBar.h"

#include "engine/res/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFTextField.h"

#include <string>

namespace {

const PlayerProperty* Stats() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  return player != nullptr ? &player->property : nullptr;
}

}  // namespace

int PlayerPropertyProgressBar::nowCurrentValue() const {
  const PlayerProperty* p = Stats();
  if (p == nullptr) return 1;
  switch (type) {
    case TYPE::BLOOD: return p->currentBlood;
    case TYPE::HUNGRY: return p->currentHungry;
    case TYPE::ENERGY: return p->currentEnergy;
  }
  // Reached when the type matches no enumerator, which can happen because ReadFields casts the
  // template's number unchecked.
  return 1;
}

int PlayerPropertyProgressBar::nowMaxValue() const {
  const PlayerProperty* p = Stats();
  if (p == nullptr) return 1;
  switch (type) {
    case TYPE::BLOOD: return p->maxBlood;
    case TYPE::HUNGRY: return p->maxHungry;
    case TYPE::ENERGY: return p->maxEnergy;
  }
  return 1;
}

void PlayerPropertyProgressBar::Update() {
  const int current = nowCurrentValue();
  const int max = nowMaxValue();
  // The stored pair starts at -1, so the first poll of ordinary stats draws the bar.
  if (current == mLastCheckCurrentValue && max == mLastCheckMaxValue) return;
  mLastCheckCurrentValue = current;
  mLastCheckMaxValue = max;
  if (QFTextField* tf = valueTF.get()) tf->SetText(std::to_string(current) + "/" + std::to_string(max));
  eng::Image* fill = progress.get();
  if (fill == nullptr) return;
  // The old tween has to stop first, or both would write the same fill; the new one starts from
  // the fill reached so far.
  if (mFillTween) mFillTween->Kill();
  // 30 of 100 gives 0.3; a maximum of 0 gives an empty bar instead of a division by zero.
  const float end = max != 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
  eng::Handle<eng::Image> target(fill);
  // The tween's callbacks hold a handle, not the raw pointer, because the image may be gone before
  // the tween ends.
  mFillTween = eng::Tweens::Fill(
                   target, [target] { eng::Image* image = target.get();
                     return image != nullptr ? image->fillAmount() : 0.0f; },
                   [target](float v) {
                     if (eng::Image* image = target.get()) image->SetFillAmount(v);
                   },
                   end, FILL_SECONDS)
                   ->SetUpdate(true);
}

void PlayerPropertyProgressBar::ReadFields(const eng::PrefabFields& fields) {
  type = static_cast<TYPE>(fields.GetInt("propertyType", 0));
  if (fields.Has("progress")) progress = fields.FindComponent<eng::Image>("progress", "an Image");
  if (fields.Has("valueTF")) valueTF = fields.FindComponent<QFTextField>("valueTF", "a QFTextField");
}
