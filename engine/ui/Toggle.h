#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Graphic;
class ToggleGroup;

// An on/off widget: a click flips it. onValueChanged(isOn) runs once for
// every change. In a ToggleGroup, turning one toggle on turns the group's
// other toggles off (each of them reporting its own change), and when the
// group does not allow switching off, the last toggle on cannot be turned off.
// With the Fade transition the check mark graphic shows exactly when on;
// switching to None shows it again whatever the value.
class Toggle final : public Selectable {
 public:
  enum class ToggleTransition { None, Fade };

  UIEvent<bool> onValueChanged;

  bool isOn() const { return mIsOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return mGroup.get(); }
  // Leaves the old group and joins the new one (null: none). Joining while
  // on turns the group's other toggles off.
  void SetGroup(ToggleGroup* group);

  Graphic* graphic() const { return mGraphic.get(); }
  void SetGraphic(Graphic* graphic);
  ToggleTransition toggleTransition() const { return mToggleTransition; }
  void SetToggleTransition(ToggleTransition transition);

  // Exactly what a click does; returns whether the toggle was interactable.
  bool SimulateClick();
  void OnPointerClick() override { SimulateClick(); }

 protected:
  // "isOn", "group" (path of the ToggleGroup's object in the template),
  // "graphic" (path) and "toggleTransition".
  void ReadWidgetFields(const PrefabFields& fields) override;

  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckMark();

  bool mIsOn = false;
  Handle<ToggleGroup> mGroup;
  Handle<Graphic> mGraphic;
  ToggleTransition mToggleTransition = ToggleTransition::Fade;
};

}  // namespace eng
