#pragma once

#include <string>

namespace ui_test {

// Loads the shipped language table of `language` ("EN_US", "ZH_CN") from the
// built configuration bundle into the localisation tables.
void LoadShippedTexts(const std::string& language);
// Shows `language` from now on: its texts (the shipped ones for Chinese) and its fonts.
void UseShippedLanguage(const std::string& language);

}  // namespace ui_test
