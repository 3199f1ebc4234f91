#pragma once

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Which point of the text block sits on the object's position.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// The anchors' names in template fields, in the order of the values.
inline constexpr std::array<std::string_view, 9> TEXT_ANCHOR_NAMES{
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// Text in the world, drawn like a sprite: the glyphs are drawn fontSize pixels
// high and laid out at 100 pixels per world unit, so text scales with the
// camera and the object. Lines split at '\n'.
class TextRenderer : public Renderer {
 public:
  static constexpr float PIXELS_PER_UNIT = 100.0f;

  const std::string& text() const { return mText; }
  void SetText(std::string text) { mText = std::move(text); }
  int fontSize() const { return mFontSize; }
  void SetFontSize(int pixels) { mFontSize = pixels > 0 ? pixels : 1; }
  const Color& color() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  TextAnchor anchor() const { return mAnchor; }
  void SetAnchor(TextAnchor anchor) { mAnchor = anchor; }
  TextAlignment alignment() const { return mAlignment; }
  void SetAlignment(TextAlignment alignment) { mAlignment = alignment; }
  // Empty means Font::DefaultPath().
  const std::string& fontFile() const { return mFontFile; }
  void SetFontFile(std::string file) { mFontFile = std::move(file); }

  // The text's size in world units at scale 1.
  Vector2 textSize() const;
  Rect bounds() const override;

 protected:
  void ReadContentFields(const PrefabFields& fields) override;
  void Draw(RenderDevice& device, const Camera& camera) override;

 private:
  const std::shared_ptr<Font>& CurrentFont() const;
  Rect LocalRect(Vector2 size) const;

  std::string mText;
  int mFontSize = 32;
  Color mColor = Color::white();
  TextAnchor mAnchor = TextAnchor::MiddleCenter;
  TextAlignment mAlignment = TextAlignment::Center;
  std::string mFontFile;

  // Drawing caches, rebuilt when what they were made from changes.
  mutable std::shared_ptr<Font> mFont;
  mutable std::string mFontKey;
  std::shared_ptr<Texture> mImage;
  std::string mImageKey;
};

}  // namespace eng
