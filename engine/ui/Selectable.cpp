/*
 * Keeps a widget's pressed and interactable state and shows it as a tint on a target graphic. The
 * setters and pointer steps change a field and then call RefreshState, which works the tint out
 * again from the current state. ReadFields changes the same fields without refreshing here, so the
 * tint follows at the next RefreshState.
 */
#include "engine/ui/Selectable.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 2> TRANSITION_NAMES{"None", "ColorTint"};

}  // namespace

void Selectable::Awake() {
  RectTransform::Of(gameObject());
  // A target that was chosen explicitly, even a null one, is not replaced by the default.
  if (!mTargetChosen && !mTargetGraphic) mTargetGraphic = gameObject().GetComponent<Graphic>();
  RefreshState();
}

void Selectable::OnDisable() {
  mPressed = false;
  RefreshState();
}

void Selectable::SetInteractable(bool interactable) {
  mInteractable = interactable;
  if (!interactable) mPressed = false;
  RefreshState();
}

bool Selectable::IsInteractable() const {
  return mInteractable && isActiveAndEnabled() && !gameObject().IsDestroying() &&
         CanvasGroup::Of(gameObject()).interactable;
}

void Selectable::SetTransition(Transition transition) {
  // The tint is reset here because RefreshState returns early for None and would leave the last
  // state colour on the graphic.
  if (transition == Transition::None && mTransition == Transition::ColorTint && mTargetGraphic) {
    mTargetGraphic->SetTintColor(Color::white());
  }
  mTransition = transition;
  RefreshState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  mColors = colors;
  RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic is about to be let go, so its tint goes back to white first.
  if (mTargetGraphic && mTargetGraphic.get() != graphic) mTargetGraphic->SetTintColor(Color::white());
  mTargetGraphic = graphic;
  mTargetChosen = true;
  RefreshState();
}

void Selectable::OnPointerDown() {
  // A press on a widget that is not interactable is not recorded, so enabling it during that press
  // does not show it as pressed.
  mPressed = IsInteractable();
  RefreshState();
}

void Selectable::OnPointerUp() {
  mPressed = false;
  RefreshState();
}

void Selectable::RefreshState() {
  if (mTransition != Transition::ColorTint || !mTargetGraphic) return;
  // Disabled wins over pressed. The multiplier scales alpha as well as the colour channels.
  Color c = !IsInteractable() ? mColors.disabled : mPressed ? mColors.pressed : mColors.normal;
  c = {c.r * mColors.colorMultiplier, c.g * mColors.colorMultiplier, c.b * mColors.colorMultiplier,
       c.a * mColors.colorMultiplier};
  mTargetGraphic->SetTintColor(c);
}

void Selectable::ReadFields(const PrefabFields& fields) {
  mInteractable = fields.GetBool("interactable", mInteractable);
  ReadEnum(fields, "transition", TRANSITION_NAMES, mTransition);
  if (fields.Has("targetGraphic")) {
    mTargetGraphic = fields.FindComponent<Graphic>("targetGraphic", "Image or Text");
    mTargetChosen = true;
  }
  if (fields.Has("colors")) {
    const PrefabFields block = fields.Child("colors");
    mColors.normal = block.GetColor("normal", mColors.normal);
    mColors.pressed = block.GetColor("pressed", mColors.pressed);
    mColors.disabled = block.GetColor("disabled", mColors.disabled);
    mColors.colorMultiplier = block.GetFloat("colorMultiplier", mColors.colorMultiplier);
  }
  ReadWidgetFields(fields);
}

}  // namespace eng
