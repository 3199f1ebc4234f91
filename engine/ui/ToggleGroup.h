#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace eng {

class Toggle;

// Toggles of which at most one is on (see Toggle). When the group starts and
// does not allow switching off, the first toggle is turned on if none is, and
// only the first one on stays on.
class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff() const { return mAllowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { mAllowSwitchOff = allow; }

  // Members in the order they joined.
  std::vector<Toggle*> toggles() const;
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // those on
  Toggle* GetFirstActiveToggle() const;
  // Turns every toggle off, even when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);
  void EnsureValidState();

  // Called by Toggle.
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);
  bool AnyOtherOn(const Toggle* toggle) const;

  void ReadFields(const PrefabFields& fields) override;

 protected:
  void Start() override { EnsureValidState(); }

 private:
  bool mAllowSwitchOff = false;
  std::vector<Handle<Toggle>> mToggles;
};

}  // namespace eng
