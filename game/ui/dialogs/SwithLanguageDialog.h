#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <string>

class LanguageBtn;

// "SwithLanguageDialog": Chinese or English. A change saves the game and
// reloads "Welcome", whose start-up chain then shows every text in the new
// language; the language already set does nothing.
class SwithLanguageDialog : public QFDialogBasic {
 public:
  // Template settings: "chinese", "english" (LanguageBtn objects with a Button).
  eng::Handle<LanguageBtn> chinese;
  eng::Handle<LanguageBtn> english;

  void OnShow() override;

  void OnClickChineseBtn();
  void OnClickEnglishBtn();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void TrySwith(const std::string& code);
  void DoSwithLanguage();
};
