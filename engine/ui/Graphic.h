#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace eng {

class Canvas;
class RectTransform;
class UIPainter;

// Base of everything an interface draws (Image, Text). Drawn by the UISystem
// in hierarchy order under its canvas; the pointer hits the topmost graphic
// with raycastTarget set whose rectangle holds it.
//
// The colour drawn is color x tintColor (set by widget transitions: a
// button's press tint, a toggle's check mark fade) x the alpha of the
// enclosing canvas groups.
class Graphic : public Component {
 public:
  const Color& color() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  bool raycastTarget() const { return mRaycastTarget; }
  void SetRaycastTarget(bool target) { mRaycastTarget = target; }
  const Color& tintColor() const { return mTint; }
  void SetTintColor(Color tint) { mTint = tint; }

  RectTransform& rectTransform() const;
  // The root canvas above (or on) the object; null when there is none.
  Canvas* canvas() const;
  // color x tint x canvas group alpha.
  Color EffectiveColor() const;
  // Active and enabled under a canvas, and not fully transparent.
  bool IsVisible() const;

  static Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

  // groupAlpha: the alpha of the enclosing canvas groups, as the UISystem worked it out.
  virtual void Draw(UIPainter& painter, float groupAlpha) = 0;

  // Reads "color" and "raycastTarget", then ReadContentFields.
  void ReadFields(const PrefabFields& fields) final;

 protected:
  Graphic() = default;
  void Awake() override;
  // A graphic's own template fields (an image's sprite, a text's string).
  virtual void ReadContentFields(const PrefabFields& fields) { (void)fields; }

 private:
  Color mColor = Color::white();
  Color mTint = Color::white();
  bool mRaycastTarget = true;
};

}  // namespace eng
