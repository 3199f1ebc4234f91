#pragma once

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture;
class TextSpriteAsset;

// A label in the element's rectangle. The text may carry rich-text tags (see
// RichText); fontSize and the spacings are in canvas units. Lines that do not
// fit the rectangle's width break at word boundaries (any character of
// Chinese, Japanese or Korean) unless horizontalOverflow is Overflow. The font
// comes from UIFonts for the current language unless SetFont names one.
//
// Everything a test wants (plain text, runs, lines, fonts) is worked out on
// demand without drawing.
class Text final : public Graphic {
 public:
  enum class Overflow { Wrap, Overflow };

  const std::string& text() const { return mText; }
  void SetText(std::string text);
  int fontSize() const { return mFontSize; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return mAlignment; }
  void SetAlignment(TextAnchor alignment) { mAlignment = alignment; }
  bool richText() const { return mRichText; }
  void SetRichText(bool rich) { mRichText = rich; }
  // Extra space after each character / each space, in hundredths of the font size.
  float characterSpacing() const { return mCharacterSpacing; }
  void SetCharacterSpacing(float spacing) { mCharacterSpacing = spacing; }
  float wordSpacing() const { return mWordSpacing; }
  void SetWordSpacing(float spacing) { mWordSpacing = spacing; }
  float lineSpacing() const { return mLineSpacing; }
  void SetLineSpacing(float spacing) { mLineSpacing = spacing; }
  Overflow horizontalOverflow() const { return mOverflow; }
  void SetHorizontalOverflow(Overflow overflow) { mOverflow = overflow; }

  // A font file, or a resource path of one (".ttf", ".ttc" or ".otf" added).
  // Empty goes back to the language's font. False (logged) when there is no
  // such file; the font is then left as it was.
  bool SetFont(const std::string& fileOrResourcePath);
  const std::string& font() const { return mFontFile; }
  // Sprites for tags that name no asset; null uses the UISystem's default asset.
  void SetSpriteAsset(std::shared_ptr<TextSpriteAsset> asset) { mSpriteAsset = std::move(asset); }
  const std::shared_ptr<TextSpriteAsset>& spriteAsset() const { return mSpriteAsset; }

  std::string plainText() const;
  const std::vector<TextRun>& runs() const;
  // Lines and pieces at the current rectangle.
  const TextLayoutResult& layout() const;
  int lineCount() const { return static_cast<int>(layout().lines.size()); }
  // The widest line with no wrapping, and the height at the current width.
  float preferredWidth() const;
  float preferredHeight() const { return layout().height; }

  void Draw(UIPainter& painter, float groupAlpha) override;

 protected:
  void ReadContentFields(const PrefabFields& fields) override;

 private:
  struct LayoutKey {
    std::vector<TextRun> const* runs = nullptr;
    uint64_t runsVersion = 0;
    uint64_t fontGeneration = 0;
    float wrap = 0.0f;
    Vector2 box;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float characterSpacing = 0.0f;
    float wordSpacing = 0.0f;
    float lineSpacing = 1.0f;
    std::string font;
    const TextSpriteAsset* spriteAsset = nullptr;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey KeyFor(float wrap, Vector2 box) const;
  TextLayoutResult Build(const LayoutKey& key) const;
  std::shared_ptr<Sprite> FindSprite(const TextRun& run) const;

  std::string mText;
  int mFontSize = 32;
  TextAnchor mAlignment = TextAnchor::UpperLeft;
  bool mRichText = true;
  float mCharacterSpacing = 0.0f;
  float mWordSpacing = 0.0f;
  float mLineSpacing = 1.0f;
  Overflow mOverflow = Overflow::Wrap;
  std::string mFontFile;
  std::shared_ptr<TextSpriteAsset> mSpriteAsset;

  // Caches, rebuilt when what they were made from changes.
  mutable std::vector<TextRun> mRuns;
  mutable std::string mRunsText;
  mutable Color mRunsColor;
  mutable int mRunsSize = 0;
  mutable bool mRunsRich = true;
  mutable bool mRunsValid = false;
  mutable uint64_t mRunsVersion = 0;
  mutable LayoutKey mLayoutKey;
  mutable TextLayoutResult mLayout;
  mutable bool mLayoutValid = false;
  mutable LayoutKey mUnwrappedKey;
  mutable float mUnwrappedWidth = 0.0f;
  mutable bool mUnwrappedValid = false;
  std::map<std::string, std::shared_ptr<Texture>> mTextures;  // by font, pixel size and text
};

}  // namespace eng
