/*
 * Keeps a copy of a label's text and pushes it to the label when it changes. The label may be
 * missing: the text is still held.
 */
#include "game/framework/QFTextField.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/framework/QuillframeFacade.h"

void QFTextField::SetText(const std::string& text) {
  if (text == mText) return;
  mText = text;
  Show();
}

void QFTextField::Refresh() {
  if (isUseI18N && !key.empty()) {
    mText = QuillframeFacade::I18N().GetText(key);
    Show();
    return;
  }
  // Here the label is the source, so text() agrees with what the template shows.
  if (eng::Text* label = TF()) mText = label->text();
}

void QFTextField::ReadFields(const eng::PrefabFields& fields) {
  isUseI18N = fields.GetBool("isUseI18N", isUseI18N);
  key = fields.GetString("key", key);
}

eng::Text* QFTextField::TF() {
  if (!mTF) mTF = GetComponent<eng::Text>();
  return mTF.get();
}

void QFTextField::Show() {
  if (eng::Text* label = TF()) label->SetText(mText);
}
