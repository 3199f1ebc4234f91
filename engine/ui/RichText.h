#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One stretch of a text in one style, or one inline sprite.
struct TextRun {
  std::string text;  // UTF-8, may hold '\n'; empty for a sprite
  Color color;
  float size = 0.0f;  // canvas units
  bool bold = false;
  bool italic = false;

  bool isSprite = false;
  std::string spriteAsset;  // empty: the text's own sprite asset
  std::string spriteName;   // picked by name when not empty, else by spriteIndex
  int spriteIndex = -1;
};

// The rich-text tags texts understand:
//
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=red> ... </color>   (quotes allowed)
//   <size=N> <size=N%> <size=+N> <size=-N> ... </size>          (canvas units)
//   <b> ... </b>   <i> ... </i>
//   <sprite=N>  <sprite name="x">  <sprite index=N>
//   <sprite="Asset" name="x">  <sprite="Asset" index=N>          (no closing tag)
//
// Tags nest; a tag left open lasts to the end of the text; a closing tag with
// nothing to close is dropped. Anything else between '<' and '>' (an unknown
// tag, a bad value) and a '<' without a '>' stay as plain text.
class RichText {
 public:
  struct Style {
    Color color = Color::white();
    float size = 32.0f;
  };

  // Runs in text order; neighbouring stretches of the same style are merged.
  static std::vector<TextRun> Parse(std::string_view text, const Style& base);
  // The text with its tags taken out (inline sprites leave nothing).
  static std::string PlainText(std::string_view text);
  // "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, yellow, white,
  // black, orange, purple, grey/gray, cyan, magenta, brown, pink, lightblue).
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace eng
