/*
 * Switches the two sound flags in AppVo and offers the save, home and gift-code actions. OnShow
 * sets up the buttons for the place the dialog was opened from and fills the labels. A toggle
 * press changes the record first and redraws from it, so the toggles follow AppVo and not a state
 * of their own. ReadDialogFields has to fill the handles before Awake binds the clicks.
 */
#include "game/ui/dialogs/SettingDialog.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFToggleBtn.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SoundManger.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <functional>
#include <string>

namespace {

AppVo* App() { return VoManger::instance().appVo.get(); }

// Takes a text key, not a text; the translation happens here, before the broadcast.
void FlyMsg(const char* key) {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG, QuillframeFacade::I18N().GetText(key));
}

// The toggle and its Button sit on the same object. An unset toggle handle gives null.
eng::Button* ButtonOf(const eng::Handle<QFToggleBtn>& toggle) {
  QFToggleBtn* target = toggle.get();
  return target ? target->gameObject().GetComponent<eng::Button>() : nullptr;
}

}  // namespace

std::string SettingDialog::VersionText(const std::string& version, const std::string& channel) {
  // Only the default channel is shortened: "0.1.0" on a channel "abc" gives "0.1.0(abc)".
  return version + "(" + (channel == GlobalConfig::DEFAULT_CHANNEL_NAME ? std::string("G") : channel) + ")";
}

void SettingDialog::OnShow(const std::any& a1) {
  const int* type = std::any_cast<int>(&a1);
  // Anything other than an int equal to SHOW_IN_WELCOME counts as in game, so a wrongly typed
  // argument leaves home and save enabled.
  const bool inWelcome = type && *type == SHOW_IN_WELCOME;
  if (eng::Text* mail = mailTF.get()) mail->gameObject().SetActive(true);
  if (eng::Button* button = homeBtn.get()) button->SetInteractable(!inWelcome);
  // Set on each show and in both directions, because OnClickSaveBtn leaves the button disabled.
  if (eng::Button* button = saveBtn.get()) button->SetInteractable(!inWelcome);
  if (eng::Text* version = versionTF.get()) {
    version->SetText(VersionText(eng::Application::version(), GlobalConfig::CHANNEL_NAME()));
  }
  // Presses are answered through AppVo and RedrawToggles, so the toggles' own automatic switching
  // is turned off.
  if (QFToggleBtn* toggle = soundBtn.get()) toggle->isAutoToggle = false;
  if (QFToggleBtn* toggle = fxBtn.get()) toggle->isAutoToggle = false;
  if (eng::Text* id = idTF.get()) id->SetText("ID: " + (App() ? App()->playerDisplayID : std::string()));
  RedrawToggles();
}

void SettingDialog::RedrawToggles() {
  const AppVo* app = App();
  // Without the record the toggles keep what they last showed.
  if (!app) return;
  using T = QFToggleBtn::TYPE;
  // Also the state a toggle takes when it starts, which may come after the first show.
  auto draw = [](QFToggleBtn* toggle, bool on) {
    if (!toggle) return;
    toggle->defaultShowType = on ? T::ON : T::OFF;
    toggle->SetToggleType(toggle->defaultShowType);
  };
  draw(soundBtn.get(), app->isPlaySound);
  draw(fxBtn.get(), app->isPlayFX);
}

void SettingDialog::OnClickGoHomeBtn() {
  // Spelled as std::function because a bare lambda has a closure type that the receiving dialog
  // could not name. It captures nothing, so it does not depend on this dialog still existing when
  // it is called.
  std::function<void()> goHome = [] {
    // Saving comes before the scene change, so the run is stored before its scene is left.
    VoManger::instance().Save();
    eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME);
  };
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG,
                       QuillframeFacade::I18N().GetText("Msg_Confrim_GoWelcome"), goHome);
  }
}

void SettingDialog::OnClickSaveBtn() {
  // Allows one manual save per showing; the next OnShow in game enables the button again.
  if (eng::Button* button = saveBtn.get()) button->SetInteractable(false);
  VoManger::instance().Save();
  FlyMsg("FlyMsg_06");
}

void SettingDialog::OnClickSoundBtn() {
  AppVo* app = App();
  if (!app) return;
  app->isPlaySound = !app->isPlaySound;
  // Comes after the flip, so the new value is already in AppVo when SoundManger is told.
  // OnClickFxBtn only changes the flag and makes no such call.
  if (SoundManger* sound = SoundManger::instance()) sound->OnSoundSettingChange();
  RedrawToggles();
  // The message names the new state: a press while the sound is on stores false and shows
  // "FlyMsg_08".
  FlyMsg(app->isPlaySound ? "FlyMsg_07" : "FlyMsg_08");
}

void SettingDialog::OnClickFxBtn() {
  AppVo* app = App();
  if (!app) return;
  app->isPlayFX = !app->isPlayFX;
  RedrawToggles();
  FlyMsg(app->isPlayFX ? "FlyMsg_09" : "FlyMsg_10");
}

void SettingDialog::OnClickExchangeBtn() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_CDKEY_DIALOG);
  // Runs even when there is no dialog manager to open the code dialog.
  Close();
}

void SettingDialog::Awake() {
  DialogUtils::BindButton(homeBtn.get(), *this, &SettingDialog::OnClickGoHomeBtn);
  DialogUtils::BindButton(saveBtn.get(), *this, &SettingDialog::OnClickSaveBtn);
  DialogUtils::BindButton(ButtonOf(soundBtn), *this, &SettingDialog::OnClickSoundBtn);
  DialogUtils::BindButton(ButtonOf(fxBtn), *this, &SettingDialog::OnClickFxBtn);
  DialogUtils::BindButton(mExchangeBtn.get(), *this, &SettingDialog::OnClickExchangeBtn);
}

void SettingDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  // Each setting is optional: a missing key leaves its handle empty, and the null checks in OnShow
  // and the handlers skip it.
  if (fields.Has("homeBtn")) homeBtn = fields.FindComponent<eng::Button>("homeBtn", "Button");
  if (fields.Has("saveBtn")) saveBtn = fields.FindComponent<eng::Button>("saveBtn", "Button");
  if (fields.Has("exchangeBtn")) mExchangeBtn = fields.FindComponent<eng::Button>("exchangeBtn", "Button");
  if (fields.Has("soundBtn")) soundBtn = fields.FindComponent<QFToggleBtn>("soundBtn", "QFToggleBtn");
  if (fields.Has("fxBtn")) fxBtn = fields.FindComponent<QFToggleBtn>("fxBtn", "QFToggleBtn");
  if (fields.Has("versionTF")) versionTF = fields.FindComponent<eng::Text>("versionTF", "Text");
  if (fields.Has("idTF")) idTF = fields.FindComponent<eng::Text>("idTF", "Text");
  if (fields.Has("mailTF")) mailTF = fields.FindComponent<eng::Text>("mailTF", "Text");
}
