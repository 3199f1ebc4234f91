/*
 * Switches an icon between display modes by combining its picture, count label and plus sign. Each
 * mode settles the visibility of all three, because a reused icon would otherwise keep parts of
 * its previous mode. The last non-empty id in mCurrentItemID both avoids reloading the picture and
 * feeds the info dialog.
 */
#include "game/ui/items/ItemIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

void ItemIcon::SetIconByMetaID(const std::string& id) {
  eng::Image* image = icon.get();
  if (!id.empty() && id != mCurrentItemID) {
    // The id is recorded even without an image, so an image attached later gets its sprite only
    // when a different id arrives.
    mCurrentItemID = id;
    if (image) {
      image->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>(ICON_PATH + id));
      image->SetNativeSize();
    }
  }
  // Needed even when the id is unchanged, because an empty slot may have hidden the picture since.
  ShowIcon(true);
}

void ItemIcon::SetItemNum(int num) {
  ShowLabel(true);
  if (QFTextField* text = label.get()) text->SetText(std::to_string(num));
}

void ItemIcon::SetItemNumWithCostForamt(int have, int need) {
  ShowLabel(true);
  // 2 of 5 shows a red 2, while 5 of 5 is enough and stays plain.
  const std::string shown = have < need ? "<color=red>" + std::to_string(have) + "</color>/" + std::to_string(need)
                                        : std::to_string(have) + "/" + std::to_string(need);
  if (QFTextField* text = label.get()) text->SetText(shown);
}

void ItemIcon::DisplayAsInventoryIcon(ItemIcon* target, const std::string& id, int num) {
  if (!target) return;
  target->SetIconByMetaID(id);
  target->SetItemNum(num);
  target->ShowPlus(false);
}

void ItemIcon::DisplayAsEquipmentIcon(ItemIcon* target, const std::string& id) {
  if (!target) return;
  target->ShowLabel(false);
  if (id.empty()) {
    // Only the visibility changes; the sprite and id stay, so refilling the slot with the same
    // item loads nothing.
    target->ShowIcon(false);
    target->ShowPlus(true);
    return;
  }
  target->SetIconByMetaID(id);
  target->ShowPlus(false);
}

// Weapons follow the equipment rules, so no count is shown.
void ItemIcon::DisplayAsWeaponIcon(ItemIcon* target, const std::string& id) { DisplayAsEquipmentIcon(target, id); }

void ItemIcon::DisplayAsUseableIcon(ItemIcon* target, const std::shared_ptr<ItemVo>& vo) {
  if (!target) return;
  // Emptiness is judged by the record pointer here, not by the id as for equipment.
  if (!vo) {
    target->ShowIcon(false);
    target->ShowPlus(true);
    target->ShowLabel(false);
    return;
  }
  target->SetIconByMetaID(vo->metaID);
  target->SetItemNum(vo->num);
  target->ShowPlus(false);
}

void ItemIcon::DisplayAsItemCostIcon(ItemIcon* target, const std::string& id, int have, int need) {
  if (!target) return;
  target->SetIconByMetaID(id);
  target->SetItemNumWithCostForamt(have, need);
  target->ShowPlus(false);
}

void ItemIcon::OnClickPopCanNotUseItemInfoDialog() {
  // True only until the first non-empty id has been set.
  if (mCurrentItemID.empty()) return;
  if (QFDialogManger* manager = QFDialogManger::instance()) {
    manager->PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, mCurrentItemID, std::shared_ptr<ItemVo>());
  }
}

void ItemIcon::ReadFields(const eng::PrefabFields& fields) {
  // The current value is the default, so a template without this setting leaves it unchanged.
  isClickShowInfo = fields.GetBool("isClickShowInfo", isClickShowInfo);
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "Image");
  if (fields.Has("label")) label = fields.FindComponent<QFTextField>("label", "QFTextField");
  if (fields.Has("symbolPlus")) symbolPlus = fields.FindObject("symbolPlus");
  if (fields.Has("bg")) bg = fields.FindComponent<eng::Image>("bg", "Image");
}

void ItemIcon::Awake() {
  // Read once, so changing isClickShowInfo after Awake neither adds nor removes the tap.
  if (!isClickShowInfo) return;
  DialogUtils::BindButton(gameObject().GetComponent<eng::Button>(), *this,
                          &ItemIcon::OnClickPopCanNotUseItemInfoDialog);
}

void ItemIcon::ShowLabel(bool shown) {
  // Switches the label's whole game object; an icon without a label is simply skipped.
  if (QFTextField* text = label.get()) text->gameObject().SetActive(shown);
}

void ItemIcon::ShowPlus(bool shown) {
  if (eng::GameObject* plus = symbolPlus.get()) plus->SetActive(shown);
}

void ItemIcon::ShowIcon(bool shown) {
  if (eng::Image* image = icon.get()) image->gameObject().SetActive(shown);
}
