/*
 * Keeps an on/off value in step with its group, its check mark and its listeners. Clicks, SetIsOn
 * and the group's own calls meet in Set, which asks the group whether the change is allowed,
 * stores it, turns the others off, redraws the mark and then notifies. Loading from a prefab
 * writes the value directly instead, so it fires no event for this toggle.
 */
#include "engine/ui/Toggle.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <array>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 2> TOGGLE_TRANSITION_NAMES{"None", "Fade"};

}  // namespace

void Toggle::Set(bool on, bool notify) {
  if (mIsOn == on) return;
  ToggleGroup* g = mGroup.get();
  const bool groupActive = g && g->isActiveAndEnabled();
  // The last one on in a group that must keep one stays on, and nothing changes.
  if (!on && groupActive && !g->allowSwitchOff() && !g->AnyOtherOn(this)) return;
  // Stored before the group is told: each other toggle's Set(false) asks AnyOtherOn, which must
  // already find this one on. Otherwise, with A on and B being turned on, A would refuse as the
  // last one.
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
  // Registering comes first for the same reason: AnyOtherOn searches the members, so an outsider
  // would not count as on.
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
    // Tests the old transition, so this must run before the field changes; under None,
    // ShowCheckMark no longer touches the alpha.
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

void Toggle::ReadWidgetFields(const PrefabFields& fields) {
  mIsOn = fields.GetBool("isOn", mIsOn);
  ReadEnum(fields, "toggleTransition", TOGGLE_TRANSITION_NAMES, mToggleTransition);
  if (fields.Has("graphic")) mGraphic = fields.FindComponent<Graphic>("graphic", "Image or Text");
  // Read after isOn, so that joining sees the loaded value and can turn other members off.
  if (fields.Has("group")) SetGroup(fields.FindComponent<ToggleGroup>("group", "ToggleGroup"));
  ShowCheckMark();
}

}  // namespace eng
