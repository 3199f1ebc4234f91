#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

// The font files of one typeface; an empty style falls back on regular (bold
// is then drawn twice, one pixel apart).
struct FontFamily {
  std::string regular;
  std::string bold;
  std::string italic;
  std::string boldItalic;
  bool coversCjk = false;  // holds Chinese, Japanese and Korean characters
};

// Which typeface texts use in each language, by language code ("EN_US",
// "ZH_CN"). A language not in the map uses fallback; Chinese, Japanese and
// Korean characters in a family without them use cjk.
struct FontSet {
  std::map<std::string, FontFamily, std::less<>> languages;
  FontFamily fallback;
  FontFamily cjk;

  // DejaVu Sans for Latin texts and "EN_US", WenQuanYi Micro Hei for "ZH_CN".
  static FontSet Default();
  const FontFamily& FamilyOf(std::string_view language) const;
};

// The language texts are drawn in and the fonts for each language. The state
// belongs to the runtime (Runtime::Reset brings back "EN_US" and the default
// set). A change re-lays every text the next time it is read or drawn.
class UIFonts {
 public:
  static const std::string& language();
  static void SetLanguage(std::string code);
  static const FontSet& fontSet();
  static void SetFontSet(FontSet set);

  struct Choice {
    std::string file;
    bool fauxBold = false;
  };
  // The file for a character of a text in the current language.
  static Choice Resolve(bool bold, bool italic, bool cjkCharacter);
  static Choice Resolve(const FontFamily& family, bool bold, bool italic);
};

}  // namespace eng
