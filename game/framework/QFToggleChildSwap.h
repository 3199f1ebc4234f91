#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Toggle;
}  // namespace eng

// Shows one of two child images by the value of the toggle of its object:
// onToggle while on, normal while off; the shown one is also the toggle's
// target graphic.
class QFToggleChildSwap : public eng::Component {
 public:
  // Template settings.
  eng::Handle<eng::Image> normal;
  eng::Handle<eng::Image> onToggle;

  // "normal", "onToggle" (paths of the objects with the Images).
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  void Apply(bool isOn);

  eng::Handle<eng::Toggle> mTarget;
};
