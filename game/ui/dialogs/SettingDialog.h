#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class QFToggleBtn;

// "SettingDialog", shown with SHOW_IN_WELCOME or SHOW_IN_GAME: music and
// effect switches, a manual save, a return to the welcome screen (both only
// in game), the version with its channel, the player's display id and the
// gift-code entry. The switches are written at the next save of any kind.
class SettingDialog : public QFDialogBasic {
 public:
  static constexpr int SHOW_IN_WELCOME = 1;
  static constexpr int SHOW_IN_GAME = 2;

  // Template settings: "homeBtn", "saveBtn", "exchangeBtn" (buttons),
  // "soundBtn", "fxBtn" (QFToggleBtn objects with a Button), "versionTF",
  // "idTF", "mailTF" (labels).
  eng::Handle<eng::Button> homeBtn;
  eng::Handle<eng::Button> saveBtn;
  eng::Handle<QFToggleBtn> soundBtn;
  eng::Handle<QFToggleBtn> fxBtn;
  eng::Handle<eng::Text> versionTF;
  eng::Handle<eng::Text> idTF;
  eng::Handle<eng::Text> mailTF;

  void OnShow(const std::any& a1) override;

  void OnClickGoHomeBtn();
  void OnClickSaveBtn();
  void OnClickSoundBtn();
  void OnClickFxBtn();
  void OnClickExchangeBtn();

  // The version label's text on a channel: "0.1.0(G)" on "Google".
  static std::string VersionText(const std::string& version, const std::string& channel);

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void RedrawToggles();

  eng::Handle<eng::Button> mExchangeBtn;
};
