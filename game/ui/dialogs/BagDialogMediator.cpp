/*
 * Keeps the player's slot lists and the records' worn flags in step. One event names a slot and
 * leads to ChangeWearItem; the other brings only a record and leads to ToggleWear, which finds the
 * slot from the item's wear type. Both put records in through DoWearItem. Equipment changes then
 * recalculate the player's properties, and weapon changes may announce a new weapon in hand.
 */
#include "game/ui/dialogs/BagDialogMediator.h"

#include "game/data/config/MetaItem.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/PlayerWearItem.h"

namespace {

using WT = MetaItem::ITEM_WEAR_TYPE;

PlayerVo* Player() { return VoManger::instance().playerVo.get(); }

}  // namespace

void BagDialogMediator::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::BAG_DIALOG_CLICK_CHANGE_WEAR_ITEM, this, &BagDialogMediator::OnReceiveChangeWearItem);
  bus.AddListener(NotifyConfig::BAG_DIALOG_CLICK_ITEM_CELLRENDER_CHANNGE_WEAR, this,
                  &BagDialogMediator::OnReceiveChangeWearItemByVo);
}

void BagDialogMediator::OnReceiveChangeWearItem(PlayerWearItem* slot, const ItemPtr& vo) {
  if (!slot) return;
  ChangeWearItem(slot->weraType, slot->index, vo);
}

void BagDialogMediator::OnReceiveChangeWearItemByVo(const ItemPtr& vo) { ToggleWear(vo); }

// The slot's wear type selects the list, and a null vo empties the slot. The index is checked
// against the list's size here because DoWearItem indexes without a check.
void BagDialogMediator::ChangeWearItem(int wearType, int index, const ItemPtr& vo) {
  PlayerVo* player = Player();
  if (!player || index < 0) return;
  switch (static_cast<WT>(wearType)) {
    case WT::EQUIPMENT_HAT:
    case WT::EQUIPMENT_SHIRT:
    case WT::EQUIPMENT_BAG:
      if (index >= PlayerVo::EQUIPMENT_SLOT_NUM) return;
      DoWearItem(player->equipmentList, index, vo);
      PlayerVoHanlder::RecalcuatePlayerBasicProperty();
      return;
    case WT::WEAPON:
      if (index >= PlayerVo::WEAPON_SLOT_NUM) return;
      DoWearItem(player->weaponList, index, vo);
      TrySwitchWeaponAndNotify(index);
      return;
    case WT::USEABLE:
      if (index >= PlayerVo::USEABLE_SLOT_NUM) return;
      DoWearItem(player->useableItemList, index, vo);
      return;
    default: return;
  }
}

void BagDialogMediator::ToggleWear(const ItemPtr& vo) {
  PlayerVo* player = Player();
  if (!player || !vo) return;
  const MetaItem* meta = vo->meta();
  if (!meta) return;
  // Equipment has fixed places in its list: hat 0, shirt 1, bag 2. Weapons and quick-use items
  // take whichever entry fits.
  switch (meta->wearType) {
    case WT::EQUIPMENT_HAT: DoSwithEquipmentWithIndex(0, vo); return;
    case WT::EQUIPMENT_SHIRT: DoSwithEquipmentWithIndex(1, vo); return;
    case WT::EQUIPMENT_BAG: DoSwithEquipmentWithIndex(2, vo); return;
    case WT::WEAPON: TrySwitchWeaponAndNotify(DoFindFitIndexToSwitchWear(player->weaponList, vo)); return;
    case WT::USEABLE: DoFindFitIndexToSwitchWear(player->useableItemList, vo); return;
    default: return;
  }
}

void BagDialogMediator::DoWearItem(std::span<ItemPtr> slots, int index, const ItemPtr& vo) {
  ItemPtr& entry = slots[static_cast<std::size_t>(index)];
  // The old flag is cleared before the new one is set, so putting a record into the slot it
  // already holds leaves it worn.
  if (entry) entry->SetIsWear(false);
  entry = vo;
  if (vo) vo->SetIsWear(true);
}

// Reacts only when the changed slot is the one in hand. With slot 1 selected, a change in slot 0
// returns at once; a new weapon in slot 1 keeps the selection, an emptied slot 1 clears it, and
// both are announced.
void BagDialogMediator::TrySwitchWeaponAndNotify(int index) {
  PlayerVo* player = Player();
  if (!player || index != player->selectWeaponIndex) return;
  if (!player->weaponList[static_cast<std::size_t>(index)]) player->selectWeaponIndex = PlayerVo::NO_WEAPON_SELECTED;
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE);
}

// Needs a non-null vo, which ToggleWear has checked. A worn record loses its flag even if this
// slot holds another one, and that other record stays in place.
void BagDialogMediator::DoSwithEquipmentWithIndex(int index, const ItemPtr& vo) {
  PlayerVo* player = Player();
  if (!player) return;
  ItemPtr& entry = player->equipmentList[static_cast<std::size_t>(index)];
  if (vo->isWear()) {
    vo->SetIsWear(false);
    if (entry == vo) entry = nullptr;
  } else {
    DoWearItem(player->equipmentList, index, vo);
  }
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
}

// Needs a non-null vo and at least one slot. The returned index lets the weapon path tell whether
// the weapon in hand was touched.
int BagDialogMediator::DoFindFitIndexToSwitchWear(std::span<ItemPtr> slots, const ItemPtr& vo) {
  const int last = static_cast<int>(slots.size()) - 1;
  if (vo->isWear()) {
    vo->SetIsWear(false);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] == vo) {
        slots[i] = nullptr;
        return static_cast<int>(i);
      }
    }
    // The record was marked worn but is in none of the entries: its flag is cleared and the slots
    // stay as they are.
    return last;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) {
      DoWearItem(slots, static_cast<int>(i), vo);
      return static_cast<int>(i);
    }
  }
  // With three full entries the record in slots[2] is replaced, and DoWearItem clears its worn
  // flag.
  DoWearItem(slots, last, vo);
  return last;
}
