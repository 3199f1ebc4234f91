#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Toggle;
}

// Colours the check-mark graphic of the toggle of its object by its value:
// onToggleColor while on, normalColor while off.
class QFToggleColorSwap : public eng::Component {
 public:
  // Template settings.
  eng::Color normalColor = eng::Color::white();
  eng::Color onToggleColor = eng::Color::white();

  // "normalColor", "onToggleColor".
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  void Apply(bool isOn);

  eng::Handle<eng::Toggle> mTarget;
};
