#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogComponent.h"

namespace eng {
class Text;
}

// The bag dialog's one-line health tip, following the player's property changes.
class PlayerHealthTipsCp : public QFDialogComponent {
 public:
  explicit PlayerHealthTipsCp(eng::Handle<eng::Text> label) : playerStatusTipsTF(label) {}

  eng::Handle<eng::Text> playerStatusTipsTF;

  void OnShow() override;
  void OnHide() override;
  void Refresh();
};
