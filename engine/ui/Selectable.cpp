#include "engine/ui/Selectable.h"

#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Selectable::Awake() {
  RectTransform::Of(gameObject());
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
  if (mTargetGraphic && mTargetGraphic.get() != graphic) mTargetGraphic->SetTintColor(Color::white());
  mTargetGraphic = graphic;
  mTargetChosen = true;
  RefreshState();
}

void Selectable::OnPointerDown() {
  mPressed = IsInteractable();
  RefreshState();
}

void Selectable::OnPointerUp() {
  mPressed = false;
  RefreshState();
}

void Selectable::RefreshState() {
  if (mTransition != Transition::ColorTint || !mTargetGraphic) return;
  Color c = !IsInteractable() ? mColors.disabled : mPressed ? mColors.pressed : mColors.normal;
  c = {c.r * mColors.colorMultiplier, c.g * mColors.colorMultiplier, c.b * mColors.colorMultiplier,
       c.a * mColors.colorMultiplier};
  mTargetGraphic->SetTintColor(c);
}

void Selectable::ReadSelectableFields(const PrefabFields& fields) {
  mInteractable = fields.GetBool("interactable", mInteractable);
  if (fields.Has("transition")) {
    const std::string name = fields.GetString("transition");
    if (name == "None") {
      mTransition = Transition::None;
    } else if (name == "ColorTint") {
      mTransition = Transition::ColorTint;
    } else {
      Log::Warning(fields.context() + ": unknown transition \"" + name + "\" (None or ColorTint)");
    }
  }
  if (fields.Has("targetGraphic")) {
    GameObject* object = fields.FindObject("targetGraphic");
    mTargetGraphic = object ? object->GetComponent<Graphic>() : nullptr;
    mTargetChosen = true;
    if (object && !mTargetGraphic) Log::Warning(fields.context() + ": \"targetGraphic\" has no Image or Text");
  }
  if (fields.Has("colors")) {
    const PrefabFields block = fields.Child("colors");
    mColors.normal = block.GetColor("normal", mColors.normal);
    mColors.pressed = block.GetColor("pressed", mColors.pressed);
    mColors.disabled = block.GetColor("disabled", mColors.disabled);
    mColors.colorMultiplier = block.GetFloat("colorMultiplier", mColors.colorMultiplier);
  }
}

}  // namespace eng
