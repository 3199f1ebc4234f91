#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace eng {

class Sprite;

// A picture over the element's rectangle, tinted by color. Without a sprite
// it is a plain rectangle of its colour; a sprite path with no image behind
// it draws as a labelled placeholder of that colour.
//
//   Simple  the sprite stretched over the rectangle (kept in proportion with
//           preserveAspect)
//   Sliced  corners kept at their size, edges and middle stretched; border is
//           in sprite pixels (left, bottom, right, top)
//   Filled  only fillAmount (0..1) of the picture, growing from fillOrigin:
//           Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
//           Radial360 0 bottom, 1 right, 2 top, 3 left, clockwise unless
//           fillClockwise is false
class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  struct Border {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
  };

  const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { mSprite = std::move(sprite); }
  // The sprite's resource path (or placeholder label); empty without a sprite.
  std::string spriteName() const;
  // Loads the sprite at a resource path; a missing image gives a placeholder named after it.
  void SetSpritePath(const std::string& path);

  Type type() const { return mType; }
  void SetType(Type type) { mType = type; }
  float fillAmount() const { return mFillAmount; }
  void SetFillAmount(float amount);
  FillMethod fillMethod() const { return mFillMethod; }
  void SetFillMethod(FillMethod method) { mFillMethod = method; }
  int fillOrigin() const { return mFillOrigin; }
  void SetFillOrigin(int origin) { mFillOrigin = origin; }
  bool fillClockwise() const { return mFillClockwise; }
  void SetFillClockwise(bool clockwise) { mFillClockwise = clockwise; }
  bool preserveAspect() const { return mPreserveAspect; }
  void SetPreserveAspect(bool preserve) { mPreserveAspect = preserve; }
  const Border& border() const { return mBorder; }
  void SetBorder(Border border) { mBorder = border; }

  // Sizes the rectangle to the sprite's own size (pixels at 100 per unit are
  // canvas units).
  void SetNativeSize();
  // Where the picture goes in world space (the rectangle, or the part of it
  // kept in proportion).
  Rect DrawnRect() const;
  // Horizontal and Vertical fills: the part of DrawnRect() shown.
  Rect FilledRect() const;

  void Draw(UIPainter& painter, float groupAlpha) override;

 protected:
  // "sprite" (resource path), "imageType" (Simple, Sliced or Filled),
  // "fillAmount", "fillMethod", "fillOrigin", "fillClockwise",
  // "preserveAspect", "border".
  void ReadContentFields(const PrefabFields& fields) override;

 private:
  void DrawWhole(UIPainter& painter, const Rect& area, Color color);
  void DrawSliced(UIPainter& painter, const Rect& area, Color color);
  void DrawRadial(UIPainter& painter, const Rect& area, Color color);
  // Sprite pixels from the texture's top-left corner showing the part of the drawn rectangle given.
  Rect SourceOf(const Rect& drawn, const Rect& part) const;
  bool InSector(const Rect& area, Vector2 p) const;

  std::shared_ptr<Sprite> mSprite;
  Type mType = Type::Simple;
  float mFillAmount = 1.0f;
  FillMethod mFillMethod = FillMethod::Horizontal;
  int mFillOrigin = 0;
  bool mFillClockwise = true;
  bool mPreserveAspect = false;
  Border mBorder;
};

}  // namespace eng
