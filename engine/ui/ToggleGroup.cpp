/*
 * Holds handles to its member toggles and keeps at most one of them on. The rule runs as a
 * conversation with Toggle: a toggle turning on calls NotifyToggleOn, which calls Set on the
 * others, and each of those asks AnyOtherOn before going off. Start applies the same rule to the
 * state that was loaded.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  // Returns a new list without dead handles, so a listener that joins or leaves a group does not
  // disturb a caller's loop.
  for (const auto& t : mToggles) {
    if (t) out.push_back(t.get());
  }
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

bool ToggleGroup::AnyOtherOn(const Toggle* toggle) const {
  for (Toggle* t : toggles()) {
    if (t != toggle && t->isOn()) return true;
  }
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles()) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles()) {
    if (t->isOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  std::erase_if(mToggles, [](const Handle<Toggle>& t) { return !t; });
  if (std::find(mToggles.begin(), mToggles.end(), toggle) == mToggles.end()) mToggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(mToggles, [toggle](const Handle<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (Toggle* t : toggles()) {
    if (t == toggle || !t->isOn()) continue;
    t->Set(false, notify);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allow = mAllowSwitchOff;
  // Toggle::Set refuses to turn off the last one on while this is false, so it is lifted for the
  // loop and then put back.
  mAllowSwitchOff = true;
  for (Toggle* t : toggles()) t->Set(false, notify);
  mAllowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
  auto members = toggles();
  if (!mAllowSwitchOff && !AnyTogglesOn() && !members.empty()) members.front()->SetIsOn(true);
  // Collected after the step above, so it includes a toggle just turned on. With B and D on, B
  // stays and D goes off.
  auto on = ActiveToggles();
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::ReadFields(const PrefabFields& fields) {
  mAllowSwitchOff = fields.GetBool("allowSwitchOff", mAllowSwitchOff);
}

}  // namespace eng
