/*
 * Tints a progress bar by the fill amount read from its image at each value change.
 */
#include "game/ui/items/DurableProgress.h"

#include "engine/ui/Image.h"

const eng::Color DurableProgress::GREEN_COLOR{0.5882353f, 1.0f, 0.0f, 1.0f};
const eng::Color DurableProgress::YELLOW_COLOR{1.0f, 0.5411765f, 0.0f, 1.0f};
const eng::Color DurableProgress::RED_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

eng::Color DurableProgress::ColorOf(float fill) {
  // The lower limit must be tested first, since 0.2 also passes the yellow test. Both limits are
  // inclusive.
  if (fill <= RED_PERCENT) return RED_COLOR;
  if (fill <= YELLOW_PERCENT) return YELLOW_COLOR;
  return GREEN_COLOR;
}

void DurableProgress::OnProgressValueChange() {
  if (eng::Image* bar = progress.get()) bar->SetColor(ColorOf(bar->fillAmount()));
}
