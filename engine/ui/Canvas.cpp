/*
 * Turns the current screen size into the position and scale of a root canvas's Transform.
 * scaleFactor() is the base that size() and Place() build on, and the screen size is asked of the
 * UISystem on each call, so nothing has to be refreshed after a resize except the Transform, which
 * Place() rewrites.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <array>
#include <string_view>

namespace eng {

namespace {

// Listed in the order of ScaleMode's enumerators; keep the two in step.
constexpr std::array<std::string_view, 2> SCALE_MODE_NAMES{"ConstantPixelSize", "ScaleWithScreenSize"};

}  // namespace

Canvas::Canvas() { Runtime::instance().GetSystem<UISystem>().Register(this); }

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  Place();  // world positions of what is made under it mean screen pixels from the start
}

// A resolution with a zero or negative side is ignored and the old one stays, since scaleFactor()
// divides by the height.
void Canvas::SetReferenceResolution(Vector2 resolution) {
  if (resolution.x > 0.0f && resolution.y > 0.0f) mReferenceResolution = resolution;
}

float Canvas::scaleFactor() const {
  if (mScaleMode == ScaleMode::ConstantPixelSize) return 1.0f;
  const Vector2 screen = UISystem::ScreenSize();
  // A screen 1080 pixels high gives 1080 / 720 = 1.5 with the default reference. Without a height
  // the factor is 1, so size() does not divide by zero.
  return screen.y > 0.0f ? screen.y / mReferenceResolution.y : 1.0f;
}

Vector2 Canvas::size() const {
  const Vector2 screen = UISystem::ScreenSize();
  return screen / scaleFactor();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return *root;
}

void Canvas::Place() const {
  if (!isRootCanvas()) return;
  const Vector2 screen = UISystem::ScreenSize();
  const float scale = scaleFactor();
  Transform& t = transform();
  const Vector3 want{screen.x * 0.5f, screen.y * 0.5f, t.position().z};
  if (t.position() != want) t.SetPosition(want);
  // The parent's scale is divided out so that the world scale comes out as scale: 1.5 under a
  // parent scaled by 2 needs a local 0.75.
  Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
  const Vector3 local{parentScale.x != 0.0f ? scale / parentScale.x : scale,
                      parentScale.y != 0.0f ? scale / parentScale.y : scale, t.localScale().z};
  if (t.localScale() != local) t.SetLocalScale(local);
}

void Canvas::ReadFields(const PrefabFields& fields) {
  mSortingOrder = fields.GetInt("sortingOrder", mSortingOrder);
  if (fields.Has("referenceResolution")) SetReferenceResolution(fields.GetVector2("referenceResolution"));
  ReadEnum(fields, "scaleMode", SCALE_MODE_NAMES, mScaleMode);
}

}  // namespace eng
