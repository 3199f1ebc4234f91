/*
 * Shows a message with a confirm and a cancel button and runs the action the opener gave for the
 * one pressed. Either OnShow unpacks its std::any arguments into the text and the stored actions.
 * Both button handlers then go through RunThenClose, which keeps the order of action first, close
 * second.
 */
#include "game/ui/dialogs/CommonMsgDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <utility>

namespace {

constexpr const char* WHO = "CommonMsgDialog";

}  // namespace

void CommonMsgDialog::OnShow(const std::any& a1, const std::any& a2) {
  SetMessage(DialogUtils::ReadText(a1, WHO));
  mConfirmCallback = DialogUtils::ReadAction(a2, WHO);
  // Without this, the cancel button would still run the action left by an earlier show with three
  // arguments.
  mCancleCallback = nullptr;
}

void CommonMsgDialog::OnShow(const std::any& a1, const std::any& a2, const std::any& a3) {
  SetMessage(DialogUtils::ReadText(a1, WHO));
  mConfirmCallback = DialogUtils::ReadAction(a2, WHO);
  mCancleCallback = DialogUtils::ReadAction(a3, WHO);
}

void CommonMsgDialog::OnClickOkBtn() { RunThenClose(mConfirmCallback); }

void CommonMsgDialog::OnClickCancelBtn() { RunThenClose(mCancleCallback); }

void CommonMsgDialog::Awake() {
  DialogUtils::BindButton(mOkBtn.get(), *this, &CommonMsgDialog::OnClickOkBtn);
  DialogUtils::BindButton(mCancelBtn.get(), *this, &CommonMsgDialog::OnClickCancelBtn);
}

void CommonMsgDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("msgTF")) msgTF = fields.FindComponent<eng::Text>("msgTF", "Text");
  if (fields.Has("okBtn")) mOkBtn = fields.FindComponent<eng::Button>("okBtn", "Button");
  if (fields.Has("cancelBtn")) mCancelBtn = fields.FindComponent<eng::Button>("cancelBtn", "Button");
}

void CommonMsgDialog::SetMessage(std::string text) {
  mMessage = std::move(text);
  // The text is also held in mMessage, so message() answers even when the asset has no label.
  if (eng::Text* label = msgTF.get()) label->SetText(mMessage);
}

void CommonMsgDialog::RunThenClose(const Action& stored) {
  // A copy: the action may show this box again, which replaces the stored one.
  const Action action = stored;
  DialogUtils::RunAction(action, WHO);
  Close();
}
