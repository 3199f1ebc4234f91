/*
 * Checks how a text is adjusted to the current language when its GameTextAdjust starts: which font
 * it takes and whether its extra spacing stays. The language and the resource root are set first,
 * then the object is made and one frame is stepped, since the adjustment happens in that frame.
 * Further cases cover a scene text without a label, a missing font and an object with no text at
 * all.
 */
#include "game/framework/GameTextAdjust.h"

#include "engine/core/Log.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/I18NLanguage.h"
#include "tests/game/framework/TempResourceFolder.h"
#include "tests/game/framework/WidgetTest.h"
#include "tests/support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Compared with the reported font as plain strings, so both paths must match exactly what the
// shipped resources lead to.
constexpr const char* LATIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* CHINESE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class GameTextAdjustTest : public WidgetTest {
 protected:
  // A label with spacing 5 (characters) and 7 (words), adjusted when it starts.
  eng::Text* AdjustedLabel() {
    auto* object = eng::GameObject::Create("Label");
    object->AddComponent<eng::RectTransform>();
    auto* text = object->AddComponent<eng::Text>();
    // Neither value is zero and the two differ, so a cleared, kept or mixed-up spacing can be told
    // apart.
    text->SetCharacterSpacing(5.0f);
    text->SetWordSpacing(7.0f);
    object->AddComponent<GameTextAdjust>();
    Frame();
    return text;
  }
};

// The fonts the game ships with: Resources/Font/<language> in the content folder.
TEST_F(GameTextAdjustTest, LabelsTakeTheShippedFontOfTheLanguage) {
  eng::Resources::SetRoot(std::string(ZS_SOURCE_CONTENT_DIR) + "/Resources");
  struct Case {
    const char* language;
    const char* font;
    float characterSpacing;
    float wordSpacing;
  };
  const std::vector<Case> cases{
      {"EN_US", LATIN, 0.0f, 0.0f},  // Latin texts lose their extra spacing
      {"ZH_CN", CHINESE, 5.0f, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Has to come before the label is made, because the adjustment reads the language when it
    // starts.
    I18NLanguage::Set(c.language);
    // A new capture for each case, so lines from the case before are not counted.
    zs::test::LogCapture log;
    eng::Text* text = AdjustedLabel();
    EXPECT_EQ(text->font(), c.font);
    EXPECT_EQ(text->characterSpacing(), c.characterSpacing);
    EXPECT_EQ(text->wordSpacing(), c.wordSpacing);
    EXPECT_EQ(text->GetComponent<GameTextAdjust>()->currentLanguage(), c.language);
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
  }
}

TEST_F(GameTextAdjustTest, ASceneTextTakesTheFontWhenThereIsNoLabel) {
  eng::Resources::SetRoot(std::string(ZS_SOURCE_CONTENT_DIR) + "/Resources");
  I18NLanguage::Set("ZH_CN");
  auto* object = eng::GameObject::Create("Caption");
  auto* text = object->AddComponent<eng::TextRenderer>();
  auto* adjust = object->AddComponent<GameTextAdjust>();
  Frame();
  EXPECT_EQ(text->fontFile(), CHINESE);
  EXPECT_EQ(adjust->currentLanguage(), "ZH_CN");
}

TEST_F(GameTextAdjustTest, AMissingFontLeavesTheFontAndIsLoggedByTheResourceCache) {
  TempResourceFolder folder;  // no Font folder at all
  zs::test::LogCapture log;
  eng::Text* text = AdjustedLabel();
  EXPECT_EQ(text->font(), "");
  // The spacing is cleared even though no font was found, so the two adjustments do not depend on
  // each other. The language is left as it is after a reset, which the error below shows to be
  // EN_US.
  EXPECT_EQ(text->characterSpacing(), 0.0f);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Font/EN_US")) << log.Dump();
}

TEST_F(GameTextAdjustTest, WithoutAnyTextNothingIsApplied) {
  auto* object = eng::GameObject::Create("Empty");
  auto* adjust = object->AddComponent<GameTextAdjust>();
  zs::test::LogCapture log;
  Frame();
  // The language is recorded only when there is a text to adjust, so the empty name shows that
  // nothing was applied.
  EXPECT_EQ(adjust->currentLanguage(), "");
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

}  // namespace
