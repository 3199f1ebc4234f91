/*
 * Recolours a toggle's graphic whenever its value changes. Awake hooks the event and applies the
 * starting value once, so the colours must have been read before then to show at once.
 */
#include "game/framework/QFToggleColorSwap.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

void QFToggleColorSwap::Awake() {
  mTarget = GetComponent<eng::Toggle>();
  eng::Toggle* toggle = mTarget.get();
  if (toggle == nullptr) return;
  // The colour is the feedback: no press tint, no check-mark fade.
  toggle->SetTransition(eng::Selectable::Transition::None);
  toggle->SetToggleTransition(eng::Toggle::ToggleTransition::None);
  // A handle, because the toggle holds the listener and this component may be gone when it fires.
  eng::Handle<QFToggleColorSwap> self(this);
  toggle->onValueChanged.AddListener([self](bool isOn) {
    if (QFToggleColorSwap* swap = self.get()) swap->Apply(isOn);
  });
  Apply(toggle->isOn());
}

void QFToggleColorSwap::Apply(bool isOn) {
  eng::Toggle* toggle = mTarget.get();
  // Fetched at each call, so a graphic replaced later is coloured from the next change on.
  eng::Graphic* graphic = toggle ? toggle->graphic() : nullptr;
  if (graphic != nullptr) graphic->SetColor(isOn ? onToggleColor : normalColor);
}

void QFToggleColorSwap::ReadFields(const eng::PrefabFields& fields) {
  normalColor = fields.GetColor("normalColor", normalColor);
  onToggleColor = fields.GetColor("onToggleColor", onToggleColor);
}
