#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Text;
class TextRenderer;
}  // namespace eng

// Beside an interface text (or, without one, a scene text): when it starts,
// gives the text the font of the player's language, resource "Font/<language>",
// and for "EN_US" no extra character or word spacing. Later language changes
// reach the text only when its object is built again.
class GameTextAdjust : public eng::Component {
 public:
  // The language applied; empty before the start or without a text.
  const std::string& currentLanguage() const { return mCurrentLanguage; }

 protected:
  void Start() override;

 private:
  // The font file for the language; empty when the resource cache has none.
  static std::string FontFileOf(const std::string& language);

  eng::Handle<eng::Text> mText;
  eng::Handle<eng::TextRenderer> mTextMesh;
  std::string mCurrentLanguage;
};
