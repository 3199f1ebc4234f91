#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class Graphic;

// Base of the widgets the pointer works (Button, Toggle, InputField). The
// UISystem routes a press to the nearest Selectable on or above the topmost
// graphic under the pointer, and a release over the same one to
// OnPointerClick. A widget that is not interactable (itself, or a CanvasGroup
// above it) still takes the pointer but does nothing with it.
//
// With the ColorTint transition the target graphic is tinted by state:
// normal, pressed (the pointer is down on it) or disabled.
class Selectable : public Component {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normal = Color::white();
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
  };

  bool interactable() const { return mInteractable; }
  void SetInteractable(bool interactable);
  // Interactable, active and enabled, and allowed by every canvas group above.
  bool IsInteractable() const;
  bool isPressed() const { return mPressed; }

  Transition transition() const { return mTransition; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return mColors; }
  void SetColors(const ColorBlock& colors);
  // The graphic tinted by the transition; by default a graphic on the same object.
  Graphic* targetGraphic() const { return mTargetGraphic.get(); }
  void SetTargetGraphic(Graphic* graphic);

  // Pointer steps, called by the UISystem.
  void OnPointerDown();
  void OnPointerUp();
  virtual void OnPointerClick() {}
  // Another widget took the pointer (an input field loses focus).
  virtual void OnDeselect() {}

  // Applies the transition for the current state (the UISystem calls it every frame).
  void RefreshState();

  // Reads "interactable", "transition", "targetGraphic" (a path in the
  // template) and "colors" ({"normal": .., "pressed": .., "disabled": ..,
  // "colorMultiplier": ..}), then ReadWidgetFields.
  void ReadFields(const PrefabFields& fields) final;

 protected:
  Selectable() = default;
  void Awake() override;
  void OnEnable() override { RefreshState(); }
  void OnDisable() override;
  // A widget's own template fields.
  virtual void ReadWidgetFields(const PrefabFields& fields) { (void)fields; }

 private:
  bool mInteractable = true;
  bool mPressed = false;
  Transition mTransition = Transition::ColorTint;
  ColorBlock mColors;
  Handle<Graphic> mTargetGraphic;
  bool mTargetChosen = false;  // SetTargetGraphic or the template picked it
};

}  // namespace eng
