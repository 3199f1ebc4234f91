#pragma once

#include "engine/core/Component.h"

// The red screen edge while the player lives on 20 % of the maximum blood
// or less: drives the "isShow" parameter of the Animator on the same object.
class GUIPlayerHeavyInjuredFX : public eng::Component {
 public:
  static constexpr float INJURED_PERCENT = 0.2f;

  bool isShow = false;

  static bool IsInjured(int currentBlood, int maxBlood);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Write();
};
