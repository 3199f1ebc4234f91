#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <functional>
#include <string>

namespace eng {
class Button;
class Text;
}  // namespace eng

// The confirm / cancel message box behind "CommonMsgDialog",
// "DiamondConfirmDialog" and "NetworkErrorDialog" (assets that differ only
// in layout and captions). The opener passes the finished text and what each
// button means:
//
//   manager->PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, text, std::function<void()>(confirm));
//   manager->PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, text, confirm, cancel);
//
// Actions are std::function<void()> (a bare lambda cannot be read back out
// of std::any); either may be empty. Each show replaces the text and both
// actions of the show before. A button runs its action while the box is
// still open, then closes it; closing by the back key runs neither.
class CommonMsgDialog : public QFDialogBasic {
 public:
  using Action = std::function<void()>;

  // Template settings: "msgTF" (the message label), "okBtn" and "cancelBtn"
  // (paths of the buttons; an asset may leave either out).
  eng::Handle<eng::Text> msgTF;

  // Text and confirm action; no cancel action.
  void OnShow(const std::any& a1, const std::any& a2) override;
  // Text, confirm action, cancel action.
  void OnShow(const std::any& a1, const std::any& a2, const std::any& a3) override;

  void OnClickOkBtn();
  void OnClickCancelBtn();

  const std::string& message() const { return mMessage; }
  bool HasConfirmCallback() const { return static_cast<bool>(mConfirmCallback); }
  bool HasCancelCallback() const { return static_cast<bool>(mCancleCallback); }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void SetMessage(std::string text);
  void RunThenClose(const Action& stored);

  std::string mMessage;
  Action mConfirmCallback;
  Action mCancleCallback;
  eng::Handle<eng::Button> mOkBtn;
  eng::Handle<eng::Button> mCancelBtn;
};
