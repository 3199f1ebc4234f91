/*
 * Shows a message with a single button and runs the opener's finish action when it is pressed.
 * OnShow unpacks text, caption and action from std::any, replacing those of the show before, and
 * OnClickOkBtn uses the stored action. ReadDialogFields has to run before Awake, which binds the
 * button through the handle it fills.
 */
#include "game/ui/dialogs/CommonMsgOneBtnDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/DialogUtils.h"

namespace {

constexpr const char* WHO = "CommonMsgOneBtnDialog";

}  // namespace

void CommonMsgOneBtnDialog::OnShow(const std::any& a1, const std::any& a2, const std::any& a3) {
  mMessage = DialogUtils::ReadText(a1, WHO);
  mCaption = DialogUtils::ReadText(a2, WHO);
  mFinishCallback = DialogUtils::ReadAction(a3, WHO);
  // Either label may be missing from the asset; message() and caption() still return what was
  // passed.
  if (eng::Text* label = msgTF.get()) label->SetText(mMessage);
  if (eng::Text* label = btnTF.get()) label->SetText(mCaption);
}

void CommonMsgOneBtnDialog::OnClickOkBtn() {
  // A copy: the action may show this box again, which replaces the stored one.
  const Action action = mFinishCallback;
  DialogUtils::RunAction(action, WHO);
  Close();
}

void CommonMsgOneBtnDialog::Awake() {
  DialogUtils::BindButton(mOkBtn.get(), *this, &CommonMsgOneBtnDialog::OnClickOkBtn);
}

void CommonMsgOneBtnDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("msgTF")) msgTF = fields.FindComponent<eng::Text>("msgTF", "Text");
  if (fields.Has("btnTF")) btnTF = fields.FindComponent<eng::Text>("btnTF", "Text");
  if (fields.Has("okBtn")) mOkBtn = fields.FindComponent<eng::Button>("okBtn", "Button");
}
