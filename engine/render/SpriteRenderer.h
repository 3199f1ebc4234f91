#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace eng {

class Sprite;

enum class SpriteDrawMode {
  Simple,  // the sprite once, at its own size
  Tiled,   // the sprite repeated over size, from the lower-left corner
};

// Draws a sprite at its object's transform, tinted by color. Flips mirror the
// sprite about its pivot. In an object template, a "sprite" path whose image
// is missing draws as a placeholder labelled with the path.
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { mSprite = std::move(sprite); }
  const Color& color() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  bool flipX() const { return mFlipX; }
  void SetFlipX(bool flip) { mFlipX = flip; }
  bool flipY() const { return mFlipY; }
  void SetFlipY(bool flip) { mFlipY = flip; }
  SpriteDrawMode drawMode() const { return mDrawMode; }
  void SetDrawMode(SpriteDrawMode mode) { mDrawMode = mode; }
  // Tiled area in world units at scale 1; Simple mode uses the sprite's size.
  Vector2 size() const;
  void SetSize(Vector2 size) { mSize = size; }

  // Empty at the object's position when there is no sprite.
  Rect bounds() const override;

 protected:
  void ReadContentFields(const PrefabFields& fields) override;
  void Draw(RenderDevice& device, const Camera& camera) override;

 private:
  // The drawn rectangle in the object's units, around the pivot.
  Rect LocalRect() const;
  Pose FlippedPose() const;

  std::shared_ptr<Sprite> mSprite;
  Color mColor = Color::white();
  bool mFlipX = false;
  bool mFlipY = false;
  SpriteDrawMode mDrawMode = SpriteDrawMode::Simple;
  Vector2 mSize{1.0f, 1.0f};
};

}  // namespace eng
