/*
 * Draws one candidate record and turns its two buttons into the same broadcast. Refresh stores the
 * record and the slot the list was opened for; a later press sends that slot with the record to
 * put on, or with a null record to take the item off. The cell itself changes no player data.
 */
#include "game/ui/dialogs/PlayerWearableItemCellRender.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/PlayerWearItem.h"
#include "game/ui/items/ItemCellRenderBasic.h"
#include "game/ui/items/ItemIcon.h"

void PlayerWearableItemCellRender::Refresh(const std::shared_ptr<ItemVo>& vo, PlayerWearItem* slot) {
  mVo = vo;
  mClickTarget = slot;
  // Both members are set before this return, so a press never sends the record of an earlier call.
  if (!vo) return;
  ItemIcon::DisplayAsInventoryIcon(icon.get(), vo->metaID, vo->num);
  QFI18NManger& texts = QuillframeFacade::I18N();
  if (eng::Text* label = descTF.get()) {
    label->SetText(texts.GetText(vo->metaID + "_Name") + "\n" + texts.GetText(vo->metaID + "_Desc"));
  }
  // The two conditions are opposites, and both buttons are set on each call because a cell may be
  // refreshed with a different record.
  if (eng::Button* remove = demountBtn.get()) remove->gameObject().SetActive(vo->isWear());
  if (eng::Button* equip = equipmentBtn.get()) equip->gameObject().SetActive(!vo->isWear());
  ItemCellRenderBasic::ShowWear(durableCover.get(), vo->metaID, vo->durability);
}

void PlayerWearableItemCellRender::ClickEquipmentBtn() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BAG_DIALOG_CLICK_CHANGE_WEAR_ITEM, mClickTarget.get(), mVo);
}

void PlayerWearableItemCellRender::ClickDemounBtn() {
  // The typed empty pointer keeps the argument types the same as in ClickEquipmentBtn.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BAG_DIALOG_CLICK_CHANGE_WEAR_ITEM, mClickTarget.get(),
                                       std::shared_ptr<ItemVo>());
}

void PlayerWearableItemCellRender::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("icon")) icon = fields.FindComponent<ItemIcon>("icon", "ItemIcon");
  if (fields.Has("descTF")) descTF = fields.FindComponent<eng::Text>("descTF", "Text");
  if (fields.Has("equipmentBtn")) equipmentBtn = fields.FindComponent<eng::Button>("equipmentBtn", "Button");
  if (fields.Has("demountBtn")) demountBtn = fields.FindComponent<eng::Button>("demountBtn", "Button");
  if (fields.Has("durableCover")) durableCover = fields.FindComponent<eng::Image>("durableCover", "Image");
}

void PlayerWearableItemCellRender::Awake() {
  // ReadFields must have filled the button handles by now, or there is nothing to bind.
  DialogUtils::BindButton(equipmentBtn.get(), *this, &PlayerWearableItemCellRender::ClickEquipmentBtn);
  DialogUtils::BindButton(demountBtn.get(), *this, &PlayerWearableItemCellRender::ClickDemounBtn);
}
