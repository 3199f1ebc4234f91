#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <memory>
#include <span>

class ItemVo;
class PlayerWearItem;

// The wear rules: puts bag records into the player's hat, shirt, bag,
// weapon and quick-use slots and takes them out again, on the bag dialog's
// slot event ("m57") and the info dialog's wear toggle ("m58"). Changes
// announce themselves through the records (worn flag "m42", maxima "m38");
// the weapon in hand announces "m41". Nothing is saved here.
class BagDialogMediator : public QFMediatorBasic {
 public:
  using ItemPtr = std::shared_ptr<ItemVo>;

  BagDialogMediator() = default;

  void RegisterEvent() override;

  void OnReceiveChangeWearItem(PlayerWearItem* slot, const ItemPtr& vo);
  void OnReceiveChangeWearItemByVo(const ItemPtr& vo);

  // The slot logic without the widget: wear type and index of the slot.
  static void ChangeWearItem(int wearType, int index, const ItemPtr& vo);
  static void ToggleWear(const ItemPtr& vo);

  // Puts vo (or nothing) into slots[index], moving the worn flags.
  static void DoWearItem(std::span<ItemPtr> slots, int index, const ItemPtr& vo);
  static void TrySwitchWeaponAndNotify(int index);
  static void DoSwithEquipmentWithIndex(int index, const ItemPtr& vo);
  // Takes a worn record out, or puts an unworn one into the first empty
  // entry (the last when all are full); returns the entry's index.
  static int DoFindFitIndexToSwitchWear(std::span<ItemPtr> slots, const ItemPtr& vo);
};
