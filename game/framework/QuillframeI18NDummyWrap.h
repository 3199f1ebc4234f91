#pragma once

#include "game/framework/QFI18NManger.h"

// The text tables handed out while the application quits: storing and
// switching do nothing and every key gives "".
class QuillframeI18NDummyWrap : public QFI18NManger {
 public:
  void SetTextDic(const TextTable& table, const std::string& language) override;
  void SwitchLanguage(const std::string& language) override;
  std::string GetText(const std::string& key) const override;
};
