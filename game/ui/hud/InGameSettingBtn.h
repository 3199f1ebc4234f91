#pragma once

#include "engine/core/Component.h"

// The HUD's settings button: opens the settings dialog in its in-game form.
// Bound to the Button on its object.
class InGameSettingBtn : public eng::Component {
 public:
  // The settings dialog's argument for "opened inside a game scene".
  static constexpr int SETTING_DIALOG_SHOW_IN_GAME = 2;

  void OnClickSetttingBtn();

 protected:
  void Awake() override;
};
