#pragma once

#include <string>

// The language the player reads ("ZH_CN" or "EN_US"), as the account record
// sets it. Localised pictures and fonts follow it; the text tables have their
// own current language (QFI18NManger::SwitchLanguage).
class I18NLanguage {
 public:
  static constexpr const char* DEFAULT_LANGUAGE = "EN_US";

  static const std::string& Current();
  static void Set(std::string code);
};
