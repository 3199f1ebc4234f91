/*
 * Picks a font by language once, at start, for the text on the same object. An interface text
 * takes precedence: when one is found, Start returns before looking for a scene text. A failed
 * font lookup leaves the text's own font in place.
 */
#include "game/framework/GameTextAdjust.h"

#include "engine/render/FontAsset.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QuillframeFacade.h"

namespace {
constexpr const char* LATIN_LANGUAGE = "EN_US";
}

void GameTextAdjust::Start() {
  mText = GetComponent<eng::Text>();
  if (eng::Text* text = mText.get()) {
    mCurrentLanguage = I18NLanguage::Current();
    const std::string font = FontFileOf(mCurrentLanguage);
    if (!font.empty()) text->SetFont(font);
    // Does not depend on the font lookup, so spacing is cleared even when no font was found.
    if (mCurrentLanguage == LATIN_LANGUAGE) {
      text->SetCharacterSpacing(0.0f);
      text->SetWordSpacing(0.0f);
    }
    return;
  }
  mTextMesh = GetComponent<eng::TextRenderer>();
  if (eng::TextRenderer* text = mTextMesh.get()) {
    mCurrentLanguage = I18NLanguage::Current();
    // Scene texts have no character or word spacing to clear.
    const std::string font = FontFileOf(mCurrentLanguage);
    if (!font.empty()) text->SetFontFile(font);
  }
}

std::string GameTextAdjust::FontFileOf(const std::string& language) {
  auto font = QuillframeFacade::RES().GetRes<eng::FontAsset>("Font/" + language);
  return font ? font->file() : std::string();
}
