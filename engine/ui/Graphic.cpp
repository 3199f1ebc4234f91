/*
 * Works out what the drawable elements share: their root canvas, their final colour and whether
 * they show at all. Both canvas() and the group alpha are found by walking up the parents on each
 * call, so reparenting needs no update here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
  Canvas* root = nullptr;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // Overwritten at each canvas met on the way up, so the outermost one is left.
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return root;
}

Color Graphic::EffectiveColor() const {
  Color c = Multiply(mColor, mTint);
  c.a *= CanvasGroup::Of(gameObject()).alpha;
  return c;
}

bool Graphic::IsVisible() const {
  if (!isActiveAndEnabled() || gameObject().IsDestroying()) return false;
  const Canvas* root = canvas();
  return root && root->isActiveAndEnabled() && EffectiveColor().a > 0.0f;
}

void Graphic::ReadFields(const PrefabFields& fields) {
  mColor = fields.GetColor("color", mColor);
  mRaycastTarget = fields.GetBool("raycastTarget", mRaycastTarget);
  ReadContentFields(fields);
}

}  // namespace eng
