/*
 * Turns the buff id passed at showing into two text keys, so "Buff001" looks up "Buff001_Name" and
 * "Buff001_Desc". The id is not kept, and a label missing from the template is skipped.
 */
#include "game/ui/dialogs/BuffInfoDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

void BuffInfoDialog::OnShow(const std::any& a1) {
  const std::string id = DialogUtils::ReadText(a1, "BuffInfoDialog");
  QFI18NManger& texts = QuillframeFacade::I18N();
  if (eng::Text* name = itemNameTF.get()) name->SetText(texts.GetText(id + "_Name"));
  if (eng::Text* desc = itemDescTF.get()) desc->SetText(texts.GetText(id + "_Desc"));
}

void BuffInfoDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("itemNameTF")) itemNameTF = fields.FindComponent<eng::Text>("itemNameTF", "Text");
  if (fields.Has("itemDescTF")) itemDescTF = fields.FindComponent<eng::Text>("itemDescTF", "Text");
}
