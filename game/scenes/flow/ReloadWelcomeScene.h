#pragma once

#include "engine/core/Component.h"

// A button back to the welcome scene in English (on the button's object);
// the account is saved first.
class ReloadWelcomeScene : public eng::Component {
 public:
  void OnClickReloadWelcome();

 protected:
  void Awake() override;
};
