#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogComponent.h"

namespace eng {
class Text;
}

// The bag weight "total/limit" of a dialog, red while the total is above the
// limit. Follows the player's property and bag changes while shown.
class BagWeightTFCp : public QFDialogComponent {
 public:
  explicit BagWeightTFCp(eng::Handle<eng::Text> label) : weightTF(label) {}

  eng::Handle<eng::Text> weightTF;

  void OnShow() override;
  void OnHide() override;
  void Refresh();

  // The text for a total and a limit.
  static std::string WeightText(int total, int limit);
};
