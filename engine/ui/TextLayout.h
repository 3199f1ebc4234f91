#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RichText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Font;
class Sprite;

// One drawn piece of a laid-out text: a stretch of characters in one font, or
// an inline sprite. Positions are canvas units from the top-left corner of the
// text's rectangle, y down.
struct TextPiece {
  int run = 0;            // index in the parsed runs
  std::string text;       // empty for a sprite
  std::string fontFile;   // empty for a sprite
  float size = 0.0f;      // font size in canvas units
  bool fauxBold = false;  // bold without a bold file: drawn twice
  bool isSprite = false;
  std::shared_ptr<Sprite> sprite;  // null for a sprite tag that found nothing: drawn as a box
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct TextLine {
  float y = 0.0f;  // top, from the rectangle's top
  float width = 0.0f;
  float height = 0.0f;
  std::string text;  // the line's characters, tags and sprites left out
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  std::vector<TextPiece> pieces;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // all lines
  std::vector<std::shared_ptr<Font>> fonts;  // kept open while the layout lives
};

struct TextLayoutSettings {
  float wrapWidth = 0.0f;  // lines longer than this break at word boundaries (CJK at any character); <= 0: only at '\n'
  Vector2 box;             // the rectangle the alignment works in
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Extra space after every character / every space, in hundredths of the
  // character's font size (em / 100); may be negative.
  float characterSpacing = 0.0f;
  float wordSpacing = 0.0f;
  float lineSpacing = 1.0f;  // multiplies the font's line height
  std::string fontFile;      // when set, every character is drawn in this file
};

// Breaks parsed runs into lines and places their pieces. Fonts come from
// UIFonts unless the settings name one.
class TextLayout {
 public:
  using SpriteResolver = std::function<std::shared_ptr<Sprite>(const TextRun&)>;
  static TextLayoutResult Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                                const SpriteResolver& sprites);
};

}  // namespace eng
