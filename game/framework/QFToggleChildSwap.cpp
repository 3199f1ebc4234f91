/*
 * Keeps two child images in step with a toggle. Awake hooks the toggle's change event, and Apply
 * then moves the target graphic and activates one image while hiding the other. Without a toggle
 * nothing is hooked or changed.
 */
#include "game/framework/QFToggleChildSwap.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void QFToggleChildSwap::Awake() {
  mTarget = GetComponent<eng::Toggle>();
  eng::Toggle* toggle = mTarget.get();
  if (toggle == nullptr) return;
  // The swap is the feedback: no press tint, no check-mark fade.
  toggle->SetTransition(eng::Selectable::Transition::None);
  toggle->SetToggleTransition(eng::Toggle::ToggleTransition::None);
  // The listener is stored in the toggle, so it checks a handle instead of keeping a raw pointer
  // to this component.
  eng::Handle<QFToggleChildSwap> self(this);
  toggle->onValueChanged.AddListener([self](bool isOn) {
    if (QFToggleChildSwap* swap = self.get()) swap->Apply(isOn);
  });
  // The listener reports later changes only; this call shows the starting value.
  Apply(toggle->isOn());
}

void QFToggleChildSwap::Apply(bool isOn) {
  if (eng::Toggle* toggle = mTarget.get()) toggle->SetTargetGraphic(isOn ? onToggle.get() : normal.get());
  if (eng::Image* on = onToggle.get()) on->gameObject().SetActive(isOn);
  if (eng::Image* off = normal.get()) off->gameObject().SetActive(!isOn);
}

void QFToggleChildSwap::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("normal")) normal = fields.FindComponent<eng::Image>("normal", "Image");
  if (fields.Has("onToggle")) onToggle = fields.FindComponent<eng::Image>("onToggle", "Image");
}
