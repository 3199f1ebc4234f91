/*
 * Chooses the font file for a character from the current language, its style and whether it is a
 * CJK character. The language and font set live in UISystem, and the setters here raise its font
 * generation to mark that earlier choices are out of date. Resolve finds the family first, then
 * the style within it.
 */
#include "engine/ui/UIFonts.h"

#include "engine/core/Runtime.h"
#include "engine/render/Font.h"
#include "engine/ui/UISystem.h"

namespace eng {

namespace {
constexpr const char* DEJAVU_DIR = "/usr/share/fonts/truetype/dejavu/";
}  // namespace

FontSet FontSet::Default() {
  FontSet set;
  const std::string dir = DEJAVU_DIR;
  FontFamily latin{Font::DefaultPath().string(), dir + "DejaVuSans-Bold.ttf", dir + "DejaVuSans-Oblique.ttf",
                   dir + "DejaVuSans-BoldOblique.ttf", false};
  FontFamily chinese{Font::CjkFallbackPath().string(), {}, {}, {}, true};
  set.languages["EN_US"] = latin;
  set.languages["ZH_CN"] = chinese;
  set.fallback = latin;
  set.cjk = chinese;
  return set;
}

const FontFamily& FontSet::FamilyOf(std::string_view language) const {
  auto it = languages.find(language);
  return it != languages.end() ? it->second : fallback;
}

const std::string& UIFonts::language() { return Runtime::instance().GetSystem<UISystem>().mLanguage; }

void UIFonts::SetLanguage(std::string code) {
  auto& system = Runtime::instance().GetSystem<UISystem>();
  // Setting the current language again leaves the generation alone; SetFontSet does not compare
  // and raises it every time.
  if (system.mLanguage == code) return;
  system.mLanguage = std::move(code);
  ++system.mFontGeneration;
}

const FontSet& UIFonts::fontSet() { return Runtime::instance().GetSystem<UISystem>().mFonts; }

void UIFonts::SetFontSet(FontSet set) {
  auto& system = Runtime::instance().GetSystem<UISystem>();
  system.mFonts = std::move(set);
  ++system.mFontGeneration;
}

// Tries the closest style file first. Bold italic without its own file takes bold, losing the
// slant, and only then italic with faux bold. A family with just regular and italic therefore
// gives the italic file and fauxBold true.
UIFonts::Choice UIFonts::Resolve(const FontFamily& family, bool bold, bool italic) {
  const std::string* pick = &family.regular;
  bool faux = false;
  if (bold && italic && !family.boldItalic.empty()) {
    pick = &family.boldItalic;
  } else if (bold && !family.bold.empty()) {
    pick = &family.bold;
  } else if (italic && !family.italic.empty()) {
    pick = &family.italic;
    faux = bold;
  } else {
    faux = bold;
  }
  return {*pick, faux};
}

UIFonts::Choice UIFonts::Resolve(bool bold, bool italic, bool cjkCharacter) {
  const FontSet& set = fontSet();
  const FontFamily& family = set.FamilyOf(language());
  // Style is resolved again inside the cjk family: with the default set, a bold Chinese character
  // in "EN_US" gets the regular CJK file with faux bold.
  if (cjkCharacter && !family.coversCjk) return Resolve(set.cjk, bold, italic);
  return Resolve(family, bold, italic);
}

}  // namespace eng
