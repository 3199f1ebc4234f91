#pragma once

#include "engine/core/Color.h"
#include "game/framework/QFProgress.h"

// A durability or health bar: green above half, yellow down to 30 %, red below.
class DurableProgress : public QFProgress {
 public:
  static constexpr float YELLOW_PERCENT = 0.5f;
  static constexpr float RED_PERCENT = 0.3f;
  static const eng::Color GREEN_COLOR;
  static const eng::Color YELLOW_COLOR;
  static const eng::Color RED_COLOR;

  // The colour of a fill amount.
  static eng::Color ColorOf(float fill);

 protected:
  void OnProgressValueChange() override;
};
