#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace eng {

// An orthographic view centred on its object's position (its rotation is not
// applied). Screen points are pixels from the top-left corner of the screen,
// y down, so mouse and touch positions convert directly; a screen point's z
// is the distance in front of the camera (world z minus the camera's z).
class Camera final : public Component {
 public:
  Camera();

  // The enabled camera on an object tagged "MainCamera", else the first
  // enabled camera made; null when there is none.
  static Camera* main();

  // Half the view height, in world units.
  float orthographicSize() const { return mOrthographicSize; }
  void SetOrthographicSize(float size);
  const Color& backgroundColor() const { return mBackgroundColor; }
  void SetBackgroundColor(Color color) { mBackgroundColor = color; }
  float depth() const { return mDepth; }
  void SetDepth(float depth) { mDepth = depth; }

  // The drawing area in pixels: the render device's, else the screen's.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // The part of the world in view.
  Rect viewRect() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

  void ReadFields(const PrefabFields& fields) override;

 private:
  float mOrthographicSize = 5.0f;
  Color mBackgroundColor = Color::FromBytes(49, 77, 121);
  float mDepth = -1.0f;
};

}  // namespace eng
