#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace eng {

// The root of a screen-space interface: the objects under an object carrying
// a Canvas are drawn over the world by the UISystem, canvases with a higher
// sortingOrder over lower ones (equal orders in creation order).
//
// A canvas is laid out in canvas units. In ScaleWithScreenSize mode (the
// default) it matches the reference height: it is always
// referenceResolution.y units tall and as wide as the screen's aspect allows,
// so 1 unit = screenHeight / 720 pixels at the default 1280 x 720. In
// ConstantPixelSize mode 1 unit is 1 pixel.
//
// A root canvas places its own Transform: centred on the screen (screen
// pixels from the lower-left corner, y up) and scaled by scaleFactor(), so
// world positions of interface objects are screen pixels. A canvas under
// another canvas is an ordinary element of it.
class Canvas final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  static constexpr Vector2 REFERENCE_RESOLUTION{1280.0f, 720.0f};

  Canvas();

  int sortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }
  ScaleMode scaleMode() const { return mScaleMode; }
  void SetScaleMode(ScaleMode mode) { mScaleMode = mode; }
  Vector2 referenceResolution() const { return mReferenceResolution; }
  void SetReferenceResolution(Vector2 resolution);

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas in canvas units.
  Vector2 size() const;
  // No Canvas above it.
  bool isRootCanvas() const;
  // The outermost canvas this one is inside (itself when it is a root).
  Canvas& rootCanvas();

  // Puts a root canvas's Transform on the screen (called by the layout).
  void Place() const;

  void ReadFields(const PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  int mSortingOrder = 0;
  ScaleMode mScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 mReferenceResolution = REFERENCE_RESOLUTION;
};

}  // namespace eng
