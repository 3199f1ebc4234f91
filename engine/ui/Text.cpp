/*
 * Turns a string with optional rich-text tags into styled runs, lays them out in the element's
 * rectangle and draws the pieces. The runs and both layouts are worked out on demand and cached:
 * each getter compares the current inputs with those of its cached result, so the setters need not
 * invalidate anything. A new set of runs raises a version number that is part of the layout key,
 * which makes the layouts follow. Draw uses the cached layout and keeps its own cache of rendered
 * glyph textures.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSpriteAsset.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UISystem.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 2> OVERFLOW_NAMES{"Wrap", "Overflow"};

}  // namespace

void Text::SetText(std::string text) { mText = std::move(text); }

void Text::SetFontSize(int size) { mFontSize = size > 0 ? size : 1; }

bool Text::SetFont(const std::string& fileOrResourcePath) {
  if (fileOrResourcePath.empty()) {
    mFontFile.clear();
    return true;
  }
  std::error_code ec;
  const std::filesystem::path given(fileOrResourcePath);
  if (given.is_absolute()) {
    if (std::filesystem::is_regular_file(given, ec)) {
      mFontFile = given.string();
      return true;
    }
  } else {
    // Extensions are tried in this order and the first existing file wins. They are added to the
    // path as given, so a resource path should come without one.
    for (const char* extension : {".ttf", ".ttc", ".otf"}) {
      const auto file = Resources::root() / (fileOrResourcePath + extension);
      if (std::filesystem::is_regular_file(file, ec)) {
        mFontFile = file.string();
        return true;
      }
    }
  }
  Log::Warning("Text on " + gameObject().name() + ": no font \"" + fileOrResourcePath + "\"");
  return false;
}

// The reference points into the cache, and its contents are replaced when a later call finds
// changed text, colour, size or rich-text setting.
const std::vector<TextRun>& Text::runs() const {
  const Color base = color();
  if (mRunsValid && mRunsText == mText && mRunsColor == base && mRunsSize == mFontSize && mRunsRich == mRichText) {
    return mRuns;
  }
  const RichText::Style style{base, static_cast<float>(mFontSize)};
  if (mRichText) {
    mRuns = RichText::Parse(mText, style);
  } else {
    mRuns.clear();
    // Empty text gives no runs, and so no lines, instead of one empty run.
    if (!mText.empty()) {
      TextRun run;
      run.text = mText;
      run.color = base;
      run.size = style.size;
      mRuns.push_back(std::move(run));
    }
  }
  mRunsText = mText;
  mRunsColor = base;
  mRunsSize = mFontSize;
  mRunsRich = mRichText;
  mRunsValid = true;
  // Tells the layout caches that mRuns has new contents, since its address in the key stays the
  // same.
  ++mRunsVersion;
  return mRuns;
}

std::string Text::plainText() const {
  std::string out;
  for (const TextRun& run : runs()) out += run.text;
  return out;
}

Text::LayoutKey Text::KeyFor(float wrap, Vector2 box) const {
  // Brings mRuns and its version up to date before the key records them. Build reads mRuns
  // directly, so it relies on its key having just been made here.
  runs();
  LayoutKey key;
  key.runs = &mRuns;
  key.runsVersion = mRunsVersion;
  key.fontGeneration = Runtime::instance().GetSystem<UISystem>().fontGeneration();
  key.wrap = wrap;
  key.box = box;
  key.alignment = mAlignment;
  key.characterSpacing = mCharacterSpacing;
  key.wordSpacing = mWordSpacing;
  key.lineSpacing = mLineSpacing;
  key.font = mFontFile;
  key.spriteAsset = mSpriteAsset.get();
  return key;
}

std::shared_ptr<Sprite> Text::FindSprite(const TextRun& run) const {
  auto& system = Runtime::instance().GetSystem<UISystem>();
  // An asset named in the tag comes first, then the text's own asset, then the system's default. A
  // sprite name takes precedence over the index.
  std::shared_ptr<TextSpriteAsset> asset =
      run.spriteAsset.empty() ? (mSpriteAsset ? mSpriteAsset : system.DefaultSpriteAsset())
                              : system.FindSpriteAsset(run.spriteAsset);
  if (!asset) return nullptr;
  return run.spriteName.empty() ? asset->Get(run.spriteIndex) : asset->Find(run.spriteName);
}

TextLayoutResult Text::Build(const LayoutKey& key) const {
  TextLayoutSettings settings;
  settings.wrapWidth = key.wrap;
  settings.box = key.box;
  settings.alignment = key.alignment;
  settings.characterSpacing = key.characterSpacing;
  settings.wordSpacing = key.wordSpacing;
  settings.lineSpacing = key.lineSpacing;
  settings.fontFile = key.font;
  return TextLayout::Build(mRuns, settings, [this](const TextRun& run) { return FindSprite(run); });
}

const TextLayoutResult& Text::layout() const {
  const Vector2 box = rectTransform().size();
  // A wrap width of 0 means no wrapping, so a rectangle with no width is given a tiny positive one
  // and still wraps.
  const LayoutKey key = KeyFor(mOverflow == Overflow::Wrap ? std::max(box.x, 0.001f) : 0.0f, box);
  if (!mLayoutValid || !(key == mLayoutKey)) {
    mLayout = Build(key);
    mLayoutKey = key;
    mLayoutValid = true;
  }
  return mLayout;
}

float Text::preferredWidth() const {
  // With an empty box and no wrap width the key does not depend on the rectangle, so resizing the
  // element does not measure the text again.
  const LayoutKey key = KeyFor(0.0f, {});
  if (!mUnwrappedValid || !(key == mUnwrappedKey)) {
    mUnwrappedWidth = Build(key).width;
    mUnwrappedKey = key;
    mUnwrappedValid = true;
  }
  return mUnwrappedWidth;
}

void Text::Draw(UIPainter& painter, float groupAlpha) {
  const TextLayoutResult& lay = layout();
  // Piece run indices refer to this vector. It is fetched after layout(), which has already
  // refreshed it.
  const std::vector<TextRun>& parsed = runs();
  if (lay.pieces.empty()) return;
  const Rect world = rectTransform().WorldRect();
  const Vector3 scale = transform().lossyScale();
  const float sx = std::fabs(scale.x);
  const float sy = std::fabs(scale.y);
  const Canvas* root = canvas();
  // Glyphs are drawn at the canvas's pixel density; other scaling (a tween) stretches them.
  const float density = root ? root->scaleFactor() : sy;
  if (sx <= 0.0f || sy <= 0.0f || density <= 0.0f) return;
  Color modulate = tintColor();
  modulate.a *= groupAlpha;

  // Gathers the textures used in this pass. It replaces mTextures at the end, which drops those of
  // text no longer drawn; the early returns above leave the cache as it was.
  std::map<std::string, std::shared_ptr<Texture>> used;
  for (const TextPiece& p : lay.pieces) {
    const TextRun& run = parsed[static_cast<size_t>(p.run)];
    const Color c = Multiply(run.color, modulate);
    if (c.a <= 0.0f) continue;
    // Layout y runs down from the top while world y runs up. With a top edge at 500 and a vertical
    // scale of 2, a piece at y 10 with height 20 has its bottom at 500 - 60 = 440.
    const Rect area{world.x + p.x * sx, world.yMax() - (p.y + p.height) * sy, p.width * sx, p.height * sy};
    if (p.isSprite) {
      // A sprite keeps its own colours and takes just the alpha. A missing or placeholder sprite
      // is shown as a half-transparent box in the text colour.
      if (p.sprite && !p.sprite->isPlaceholder()) {
        painter.DrawTexture(p.sprite->texture(), p.sprite->rect(), area, {1.0f, 1.0f, 1.0f, c.a});
      } else {
        painter.FillRect(area, {c.r, c.g, c.b, c.a * 0.5f});
      }
      continue;
    }
    // Size 32 at density 1.5 is rendered at 48 pixels; tiny sizes are held at 1 pixel.
    const int pixels = std::max(1, static_cast<int>(std::lround(p.size * density)));
    const std::string key = p.fontFile + "|" + std::to_string(pixels) + "|" + p.text;
    std::shared_ptr<Texture> texture;
    if (auto it = mTextures.find(key); it != mTextures.end()) {
      texture = it->second;
    } else if (auto font = Font::Get(p.fontFile, pixels)) {
      texture = font->RenderText(p.text);
    }
    // A null texture is stored too, so text that could not be rendered is not tried again on the
    // next draw.
    used[key] = texture;
    if (!texture) continue;
    // Dividing by the density undoes the scale already in the glyphs: a texture 100 pixels wide at
    // density 2 is drawn 100 wide at scale 2, and 120 wide when a tween raises the scale to 2.4.
    const float w = static_cast<float>(texture->width()) * sx / density;
    const float h = static_cast<float>(texture->height()) * sy / density;
    const Rect glyphs{area.x, world.yMax() - p.y * sy - h, w, h};
    const Rect src{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    painter.DrawTexture(texture, src, glyphs, c);
    // Bold without a bold font is imitated by a second copy one unit to the right.
    if (p.fauxBold) painter.DrawTexture(texture, src, {glyphs.x + 1.0f, glyphs.y, w, h}, c);
  }
  mTextures = std::move(used);
}

void Text::ReadContentFields(const PrefabFields& fields) {
  mText = fields.GetString("text", mText);
  // Goes through the setter so that a size of 0 or less becomes 1.
  SetFontSize(fields.GetInt("fontSize", mFontSize));
  mRichText = fields.GetBool("richText", mRichText);
  mCharacterSpacing = fields.GetFloat("characterSpacing", mCharacterSpacing);
  mWordSpacing = fields.GetFloat("wordSpacing", mWordSpacing);
  mLineSpacing = fields.GetFloat("lineSpacing", mLineSpacing);
  ReadEnum(fields, "alignment", TEXT_ANCHOR_NAMES, mAlignment);
  ReadEnum(fields, "horizontalOverflow", OVERFLOW_NAMES, mOverflow);
  if (fields.Has("font")) SetFont(fields.GetString("font"));
}

}  // namespace eng
