/*
 * Holds the record it was opened with in mVo, and the click handlers act on that record. Wear and
 * take off send the same notification, because the receiver decides by the worn flag which way to
 * go. Using an item calls the player rules directly. Every click handler ends by closing the
 * dialog.
 */
#include "game/ui/dialogs/BagItemInfoDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/ItemVo.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

namespace {

void Show(const eng::Handle<eng::Button>& button, bool shown) {
  if (eng::Button* target = button.get()) target->gameObject().SetActive(shown);
}

}  // namespace

void BagItemInfoDialog::OnShow(const std::any& a1) {
  // The pointer form of any_cast gives null for an empty argument or another type instead of
  // throwing. The argument must hold exactly a std::shared_ptr<ItemVo>.
  const auto* vo = std::any_cast<std::shared_ptr<ItemVo>>(&a1);
  mVo = vo ? *vo : nullptr;
  if (!mVo) eng::Log::Error("BagItemInfoDialog: shown without a bag record");
  QFI18NManger& texts = QuillframeFacade::I18N();
  // The id forms the text keys: "Item7001" looks up "Item7001_Name" and "Item7001_Desc". Without
  // an id the labels are emptied, so text from an earlier showing does not remain.
  const std::string id = mVo ? mVo->metaID : std::string();
  if (eng::Text* name = itemNameTF.get()) name->SetText(id.empty() ? "" : texts.GetText(id + "_Name"));
  if (eng::Text* desc = itemDescTF.get()) desc->SetText(id.empty() ? "" : texts.GetText(id + "_Desc"));
  RefreshBtnDisplayByVo();
}

void BagItemInfoDialog::RefreshBtnDisplayByVo() {
  const MetaItem* meta = mVo ? mVo->meta() : nullptr;
  const bool worn = mVo && mVo->isWear();
  using T = MetaItem::ITEM_TYPE;
  // A record without meta data counts as a material, which leaves only the OK button.
  const T type = meta ? meta->type : T::MATERIAL;
  // Wear and take off exclude each other through the worn flag, while use depends on the type
  // alone: unworn food shows wear and use, worn food take off and use.
  const bool wearable = type == T::EQUIPMENT || type == T::THROWABLE || type == T::WEAPON || type == T::FOOD;
  Show(okBtn, !wearable);
  Show(wearBtn, wearable && !worn);
  Show(takeOffBtn, wearable && worn);
  Show(useBtn, type == T::FOOD);
}

void BagItemInfoDialog::OnClickWearBtn() {
  if (mVo) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BAG_DIALOG_CLICK_ITEM_CELLRENDER_CHANNGE_WEAR, mVo);
  Close();
}

void BagItemInfoDialog::OnClickTakeOffBtn() { OnClickWearBtn(); }

void BagItemInfoDialog::OnClickUseBtn() {
  const MetaItem* meta = mVo ? mVo->meta() : nullptr;
  // The result is dropped, so the dialog closes whether or not the item was used.
  if (meta && meta->isUseable()) (void)PlayerVoHanlder::UseItem(mVo, 1);
  Close();
}

// Binds through the handles that ReadDialogFields fills, so the fields must have been read before
// this runs.
void BagItemInfoDialog::Awake() {
  DialogUtils::BindButton(wearBtn.get(), *this, &BagItemInfoDialog::OnClickWearBtn);
  DialogUtils::BindButton(takeOffBtn.get(), *this, &BagItemInfoDialog::OnClickTakeOffBtn);
  DialogUtils::BindButton(useBtn.get(), *this, &BagItemInfoDialog::OnClickUseBtn);
  DialogUtils::BindButton(okBtn.get(), *this, &BagItemInfoDialog::OnClickOkBtn);
}

// A setting absent from the template leaves its handle as it was; the display code skips empty
// handles.
void BagItemInfoDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("itemNameTF")) itemNameTF = fields.FindComponent<eng::Text>("itemNameTF", "Text");
  if (fields.Has("itemDescTF")) itemDescTF = fields.FindComponent<eng::Text>("itemDescTF", "Text");
  if (fields.Has("wearBtn")) wearBtn = fields.FindComponent<eng::Button>("wearBtn", "Button");
  if (fields.Has("takeOffBtn")) takeOffBtn = fields.FindComponent<eng::Button>("takeOffBtn", "Button");
  if (fields.Has("useBtn")) useBtn = fields.FindComponent<eng::Button>("useBtn", "Button");
  if (fields.Has("okBtn")) okBtn = fields.FindComponent<eng::Button>("okBtn", "Button");
}
