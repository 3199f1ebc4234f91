#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <memory>

class ChestVo;
class ItemVo;

// Moves items between the bag and a chest or the storage box, for the chest
// dialog's cells and buttons. Only the bag has a weight limit: what would
// go over it is refused with "Error_01".
class ItemSwitchDialogMediator : public QFMediatorBasic {
 public:
  using ItemPtr = std::shared_ptr<ItemVo>;
  using ChestPtr = std::shared_ptr<ChestVo>;

  static constexpr const char* ERROR_TOO_HEAVY = "Error_01";

  ItemSwitchDialogMediator() = default;

  void RegisterEvent() override;

  // One unit from the bag into the container ("m66").
  void OnReceiveClickBagItem(const ItemPtr& vo, const ChestPtr& chest);
  // One unit from the container into the bag, refused over the limit ("m68").
  void OnReceiveClickSearchChestItem(const ItemPtr& vo, const ChestPtr& chest);
  // Best first, as many records as fit whole ("m69").
  void OnReceiveClickPickUpAll(const ChestPtr& chest);
  // Every unworn bag record into the container ("m70").
  void OnReceiveClickSaveAllBagItemToChest(const ChestPtr& chest);

  // Moves as many units of vo as fit; false when not one does.
  static bool TryToMoveItemFromChestToBag(const ChestPtr& chest, const ItemPtr& vo);
  // Ranks the container's records in place, best first.
  static void SortChest(ChestVo& chest);

 private:
  static void ShowTooHeavy();
};
