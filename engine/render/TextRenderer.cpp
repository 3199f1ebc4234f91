#include "engine/render/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/res/PrefabFields.h"

#include <array>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 9> ANCHOR_NAMES{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                       "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                       "LowerLeft",  "LowerCenter",  "LowerRight"};
constexpr std::array<std::string_view, 3> ALIGNMENT_NAMES{"Left", "Center", "Right"};

// Pivot of the text block for an anchor, normalised from its lower-left corner.
Vector2 AnchorPivot(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

bool TextAnchorFromName(std::string_view name, TextAnchor& out) {
  for (size_t i = 0; i < ANCHOR_NAMES.size(); ++i) {
    if (ANCHOR_NAMES[i] == name) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  }
  return false;
}

const std::shared_ptr<Font>& TextRenderer::CurrentFont() const {
  const std::string file = mFontFile.empty() ? Font::DefaultPath().string() : mFontFile;
  const std::string key = file + "@" + std::to_string(mFontSize);
  if (key != mFontKey) {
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
  const std::string key = mFontKey + "|" + std::to_string(static_cast<int>(mAlignment)) + "|" + mText;
  if (key != mImageKey) {
    mImageKey = key;
    mImage = font->RenderText(mText, mAlignment);
  }
  if (!mImage) return;
  const float w = static_cast<float>(mImage->width());
  const float h = static_cast<float>(mImage->height());
  DrawQuad(device, camera, WorldPose(transform()), mImage, Rect{0.0f, 0.0f, w, h},
           LocalRect(Vector2{w, h} / PIXELS_PER_UNIT), mColor);
}

void TextRenderer::ReadFields(const PrefabFields& fields) {
  ReadSortingFields(fields);
  mText = fields.GetString("text", mText);
  SetFontSize(fields.GetInt("fontSize", mFontSize));
  mColor = fields.GetColor("color", mColor);
  mFontFile = fields.GetString("font", mFontFile);
  if (fields.Has("anchor")) {
    const std::string name = fields.GetString("anchor");
    const bool found = TextAnchorFromName(name, mAnchor);
    if (!found) Log::Warning(fields.context() + ": unknown anchor \"" + name + "\"");
  }
  if (fields.Has("alignment")) {
    const std::string name = fields.GetString("alignment");
    bool found = false;
    for (size_t i = 0; i < ALIGNMENT_NAMES.size(); ++i) {
      if (ALIGNMENT_NAMES[i] == name) {
        mAlignment = static_cast<TextAlignment>(i);
        found = true;
      }
    }
    if (!found) Log::Warning(fields.context() + ": unknown alignment \"" + name + "\" (Left, Center or Right)");
  }
}

}  // namespace eng
