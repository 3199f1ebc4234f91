/*
 * Feeds tests with the texts players see, read from the JSON bundle in the build folder, so the
 * bundle has to be built first. The table is handed over under its language before that language
 * is made current, and the fonts follow last.
 */
#include "tests/game/ui/ShippedTexts.h"

#include "engine/ui/UIFonts.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace ui_test {

void LoadShippedTexts(const std::string& language) {
  std::ifstream in(std::filesystem::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" /
                   ("I18N_" + language + ".json"));
  // A missing or broken file makes the parse throw, and at() throws when the I18N object is
  // absent, so a bad bundle cannot pass as an empty table.
  const nlohmann::json json = nlohmann::json::parse(in);
  QFI18NManger::TextTable table;
  for (const auto& [key, text] : json.at("I18N").items()) table[key] = text.get<std::string>();
  QuillframeFacade::I18N().SetTextDic(table, language);
}

void UseShippedLanguage(const std::string& language) {
  if (language == GlobalConfig::I18N_ZH) LoadShippedTexts(language);
  I18NLanguage::Set(language);
  eng::UIFonts::SetLanguage(language);
}

}  // namespace ui_test
