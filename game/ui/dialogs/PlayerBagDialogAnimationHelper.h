#pragma once

#include "engine/core/Vector3.h"

class PlayerBagDialog;

// Slides the bag dialog's two panels: the one going away shrinks to 0.6
// towards the hide anchor while the other grows back to its own place.
// 0.3 s, on unscaled time (the dialog pauses game time).
class PlayerBagDialogAnimationHelper {
 public:
  static constexpr float SLIDE_TIME = 0.3f;
  static constexpr float HIDDEN_SCALE = 0.6f;

  // Remembers both panels' places and parks the change-wear panel at the anchor.
  void Initialize(PlayerBagDialog& target);
  void ToChangeWearPanel();
  void ToInventoryPanel();

 private:
  void Slide(bool toChangeWear);

  PlayerBagDialog* mTarget = nullptr;
  eng::Vector3 mInventoryPanleDefaultPosV3;
  eng::Vector3 mChangeWearPanelDefaultPosV3;
};
