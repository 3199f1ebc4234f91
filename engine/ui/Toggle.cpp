#include "engine/ui/Toggle.h"

#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::Set(bool on, bool notify) {
  if (mIsOn == on) return;
  ToggleGroup* g = mGroup.get();
  const bool groupActive = g && g->isActiveAndEnabled();
  // The last one on in a group that must keep one stays on, and nothing changes.
  if (!on && groupActive && !g->allowSwitchOff() && !g->AnyOtherOn(this)) return;
  mIsOn = on;
  if (on && groupActive) g->NotifyToggleOn(this, notify);
  ShowCheckMark();
  if (notify) onValueChanged.Invoke(mIsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (mGroup.get() == group) return;
  if (ToggleGroup* old = mGroup.get()) old->UnregisterToggle(this);
  mGroup = group;
  if (!group) return;
  group->RegisterToggle(this);
  if (mIsOn && group->isActiveAndEnabled()) group->NotifyToggleOn(this, true);
}

void Toggle::SetGraphic(Graphic* graphic) {
  mGraphic = graphic;
  ShowCheckMark();
}

void Toggle::SetToggleTransition(ToggleTransition transition) {
  // Like Selectable::SetTransition: a check mark no longer faded is shown as it is.
  if (transition == ToggleTransition::None && mToggleTransition == ToggleTransition::Fade && mGraphic) {
    Color tint = mGraphic->tintColor();
    tint.a = 1.0f;
    mGraphic->SetTintColor(tint);
  }
  mToggleTransition = transition;
  ShowCheckMark();
}

void Toggle::ShowCheckMark() {
  if (mToggleTransition != ToggleTransition::Fade || !mGraphic) return;
  Color tint = mGraphic->tintColor();
  tint.a = mIsOn ? 1.0f : 0.0f;
  mGraphic->SetTintColor(tint);
}

bool Toggle::SimulateClick() {
  if (!IsInteractable()) return false;
  SetIsOn(!mIsOn);
  return true;
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = mGroup.get()) g->UnregisterToggle(this);
}

void Toggle::ReadFields(const PrefabFields& fields) {
  ReadSelectableFields(fields);
  mIsOn = fields.GetBool("isOn", mIsOn);
  if (fields.Has("toggleTransition")) {
    const std::string name = fields.GetString("toggleTransition");
    if (name == "None") {
      mToggleTransition = ToggleTransition::None;
    } else if (name == "Fade") {
      mToggleTransition = ToggleTransition::Fade;
    } else {
      Log::Warning(fields.context() + ": unknown toggleTransition \"" + name + "\" (None or Fade)");
    }
  }
  if (fields.Has("graphic")) {
    GameObject* object = fields.FindObject("graphic");
    mGraphic = object ? object->GetComponent<Graphic>() : nullptr;
    if (object && !mGraphic) Log::Warning(fields.context() + ": \"graphic\" has no Image or Text");
  }
  if (fields.Has("group")) {
    GameObject* object = fields.FindObject("group");
    ToggleGroup* g = object ? object->GetComponent<ToggleGroup>() : nullptr;
    if (object && !g) Log::Warning(fields.context() + ": \"group\" has no ToggleGroup");
    SetGroup(g);
  }
  ShowCheckMark();
}

}  // namespace eng
