/*
 * Shows the texts for an item or skill id and offers to use the record passed with it. OnShow
 * picks the texts by the id's prefix and keeps the record in mVo; the button's caption and its
 * action both go through IsUseable, so for an item the label says what the click will do.
 */
#include "game/ui/dialogs/ItemInfoDialog.h"

#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

namespace {

// A template may leave a label out; its handle is then empty and the text is skipped.
void SetLabel(const eng::Handle<eng::Text>& label, const std::string& text) {
  if (eng::Text* target = label.get()) target->SetText(text);
}

// False for a missing record and for one whose table row is missing.
bool IsUseable(const std::shared_ptr<ItemVo>& vo) {
  const MetaItem* meta = vo ? vo->meta() : nullptr;
  return meta && meta->isUseable();
}

}  // namespace

void ItemInfoDialog::OnShow(const std::any& a1, const std::any& a2) {
  const std::string id = DialogUtils::ReadText(a1, "ItemInfoDialog");
  // A second argument of another type, or none at all, gives a null pointer here, and mVo is reset
  // so that no record from an earlier showing is left.
  const auto* vo = std::any_cast<std::shared_ptr<ItemVo>>(&a2);
  mVo = vo ? *vo : nullptr;
  QFI18NManger& texts = QuillframeFacade::I18N();
  std::string captionKey = "Button_OK";
  if (id.starts_with(ItemVo::SKILL_META_ID_PREFIX)) {
    const AppVo* app = VoManger::instance().appVo.get();
    // A skill shows its current level after the name, such as "Lv 3", or "Lv 0" without an app
    // record. Its description comes from GetSkillDesc, while an item's is the plain text under id
    // + "_Desc".
    const int level = app ? app->GetSkillNowLevel(id) : 0;
    SetLabel(itemNameTF, texts.GetText(id + "_Name") + " Lv " + std::to_string(level));
    SetLabel(itemDescTF, GameLogicUtils::GetSkillDesc(id));
  } else {
    SetLabel(itemNameTF, texts.GetText(id + "_Name"));
    SetLabel(itemDescTF, texts.GetText(id + "_Desc"));
    if (IsUseable(mVo)) captionKey = "Button_Use";
  }
  SetLabel(btnTF, texts.GetText(captionKey));
}

void ItemInfoDialog::OnClickGreenBtn() {
  // Uses one unit and drops the result, so the dialog closes whether or not the use succeeded.
  if (IsUseable(mVo)) (void)PlayerVoHanlder::UseItem(mVo, 1);
  Close();
}

void ItemInfoDialog::Awake() { DialogUtils::BindButton(mGreenBtn.get(), *this, &ItemInfoDialog::OnClickGreenBtn); }

void ItemInfoDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("itemNameTF")) itemNameTF = fields.FindComponent<eng::Text>("itemNameTF", "Text");
  if (fields.Has("itemDescTF")) itemDescTF = fields.FindComponent<eng::Text>("itemDescTF", "Text");
  if (fields.Has("btnTF")) btnTF = fields.FindComponent<eng::Text>("btnTF", "Text");
  if (fields.Has("greenBtn")) mGreenBtn = fields.FindComponent<eng::Button>("greenBtn", "Button");
}
