#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/res/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Texture;

// A picture to draw: a rectangle of a texture with a pivot and a density.
// Loaded from a .png; a sidecar "<name>.sprite.json" beside it may give
//   {"pivot": [0.5, 0], "pixelsPerUnit": 64, "rect": [x, y, width, height]}
// (pivot normalised from the lower-left corner, rect in pixels from the
// image's top-left corner; objects with "x", "y", "width", "height" work too).
// A placeholder sprite has no image and draws as a labelled rectangle.
class Sprite : public Asset {
 public:
  static constexpr const char* KIND = "Sprite";
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);

  // rect: pixels of texture from its top-left corner; empty means the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                        Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
  static std::shared_ptr<Sprite> Placeholder(std::string name, float widthUnits, float heightUnits);

  const char* kind() const override { return KIND; }

  const std::shared_ptr<Texture>& texture() const { return mTexture; }
  bool isPlaceholder() const { return mTexture == nullptr; }
  // The resource path, or the placeholder's label.
  const std::string& name() const { return resourcePath(); }
  const Rect& rect() const { return mRect; }
  const Vector2& pivot() const { return mPivot; }
  float pixelsPerUnit() const { return mPixelsPerUnit; }
  // World units at scale 1.
  Vector2 size() const { return mSize; }

 private:
  std::shared_ptr<Texture> mTexture;
  Rect mRect;
  Vector2 mPivot{0.5f, 0.5f};
  float mPixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
  Vector2 mSize;
};

}  // namespace eng
