/*
 * Renders text into a texture and shows it as a quad through the shared renderer code. The font
 * and the image are cached under string keys built from what they depend on; setters only store
 * values, and the next use notices that a key has changed. CurrentFont refreshes the font key, so
 * Draw calls it before building the image key from it.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/res/PrefabFields.h"

#include <array>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 3> ALIGNMENT_NAMES{"Left", "Center", "Right"};

// Pivot of the text block for an anchor, normalised from its lower-left corner.
Vector2 AnchorPivot(TextAnchor anchor) {
  // The values run row by row, three to a row, so i % 3 is the column and i / 3 the row from the
  // top. MiddleRight is 5 and gives (1, 0.5).
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

const std::shared_ptr<Font>& TextRenderer::CurrentFont() const {
  const std::string file = mFontFile.empty() ? Font::DefaultPath().string() : mFontFile;
  const std::string key = file + "@" + std::to_string(mFontSize);
  if (key != mFontKey) {
    // The key is stored before the font is fetched, so a failed fetch is not repeated until the
    // file or size changes.
    mFontKey = key;
    mFont = Font::Get(file, mFontSize);
  }
  return mFont;
}

Vector2 TextRenderer::textSize() const {
  const auto& font = CurrentFont();
  if (!font || mText.empty()) return {};
  return font->MeasureText(mText) / PIXELS_PER_UNIT;
}

Rect TextRenderer::LocalRect(Vector2 size) const {
  const Vector2 pivot = AnchorPivot(mAnchor);
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect TextRenderer::bounds() const { return WorldBounds(WorldPose(transform()), LocalRect(textSize())); }

void TextRenderer::Draw(RenderDevice& device, const Camera& camera) {
  if (mText.empty() || mColor.a <= 0.0f) return;
  const auto& font = CurrentFont();
  if (!font) return;
  // Colour and anchor stay out of the key because they apply when the quad is drawn, so changing
  // them reuses the image.
  const std::string key = mFontKey + "|" + std::to_string(static_cast<int>(mAlignment)) + "|" + mText;
  if (key != mImageKey) {
    mImageKey = key;
    mImage = font->RenderText(mText, mAlignment);
  }
  if (!mImage) return;
  // The quad is sized from the image itself, not from textSize(), so the glyphs keep their
  // proportions: 250 pixels give 2.5 units.
  const float w = static_cast<float>(mImage->width());
  const float h = static_cast<float>(mImage->height());
  DrawQuad(device, camera, WorldPose(transform()), mImage, Rect{0.0f, 0.0f, w, h},
           LocalRect(Vector2{w, h} / PIXELS_PER_UNIT), mColor);
}

void TextRenderer::ReadContentFields(const PrefabFields& fields) {
  mText = fields.GetString("text", mText);
  // Goes through the setter so that a size of zero or less becomes 1.
  SetFontSize(fields.GetInt("fontSize", mFontSize));
  mColor = fields.GetColor("color", mColor);
  mFontFile = fields.GetString("font", mFontFile);
  ReadEnum(fields, "anchor", TEXT_ANCHOR_NAMES, mAnchor);
  ReadEnum(fields, "alignment", ALIGNMENT_NAMES, mAlignment);
}

}  // namespace eng
