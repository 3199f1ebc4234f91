/*
 * Changes the language and restarts from the welcome scene. Both buttons lead to TrySwith, which
 * drops the tap if there is no app record or the code is already set, and otherwise stores the
 * code and goes on to DoSwithLanguage. OnShow passes the current code to both buttons.
 */
#include "game/ui/dialogs/SwithLanguageDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/LanguageBtn.h"

namespace {

// The Button sits on the same object as the LanguageBtn; an empty handle gives null here instead
// of being followed.
eng::Button* ButtonOf(const eng::Handle<LanguageBtn>& language) {
  LanguageBtn* target = language.get();
  return target ? target->gameObject().GetComponent<eng::Button>() : nullptr;
}

}  // namespace

void SwithLanguageDialog::OnShow() {
  const AppVo* app = VoManger::instance().appVo.get();
  if (!app) return;
  if (LanguageBtn* button = chinese.get()) button->Refresh(app->language());
  if (LanguageBtn* button = english.get()) button->Refresh(app->language());
}

void SwithLanguageDialog::OnClickChineseBtn() { TrySwith(GlobalConfig::I18N_ZH); }

void SwithLanguageDialog::OnClickEnglishBtn() { TrySwith(GlobalConfig::I18N_EN); }

void SwithLanguageDialog::TrySwith(const std::string& code) {
  AppVo* app = VoManger::instance().appVo.get();
  if (!app || app->language() == code) return;
  // The code has to be set before DoSwithLanguage, which saves the records and leaves the scene.
  app->SetLanguage(code);
  DoSwithLanguage();
}

void SwithLanguageDialog::DoSwithLanguage() {
  eng::Log::Info("[SETTING] language switched, back to the welcome screen");
  // Saving comes before the load, so the new language is already stored when the welcome scene
  // starts.
  VoManger::instance().Save();
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME);
}

void SwithLanguageDialog::Awake() {
  // The handles are filled by ReadDialogFields, which has to run before this for the buttons to be
  // found.
  DialogUtils::BindButton(ButtonOf(chinese), *this, &SwithLanguageDialog::OnClickChineseBtn);
  DialogUtils::BindButton(ButtonOf(english), *this, &SwithLanguageDialog::OnClickEnglishBtn);
}

void SwithLanguageDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("chinese")) chinese = fields.FindComponent<LanguageBtn>("chinese", "LanguageBtn");
  if (fields.Has("english")) english = fields.FindComponent<LanguageBtn>("english", "LanguageBtn");
}
