/*
 * Turns a value and its maximum into an image's fill amount; 30 of 120, for example, fills 0.25 of
 * it.
 */
#include "game/framework/QFProgress.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"

void QFProgress::Refresh() {
  eng::Image* image = progress.get();
  if (image == nullptr) return;
  // A bar with no maximum yet reads empty instead of filling with NaN.
  image->SetFillAmount(maxValue > 0.0f ? value / maxValue : 0.0f);
  OnProgressValueChange();
}

void QFProgress::Refresh(float newValue, float newMaxValue) {
  value = newValue;
  maxValue = newMaxValue;
  Refresh();
}

// Stores the settings without drawing, so the bar changes at the next Refresh.
void QFProgress::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("progress")) progress = fields.FindComponent<eng::Image>("progress", "Image");
  value = fields.GetFloat("value", value);
  maxValue = fields.GetFloat("maxValue", maxValue);
}
