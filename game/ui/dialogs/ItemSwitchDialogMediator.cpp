/*
 * Moves units between the player's bag and a chest in answer to the chest dialog's broadcasts.
 * Single clicks move one unit, and the two bulk actions work through a whole list. Each move is a
 * pair of calls, one adding to the target and one subtracting the same number from the source, so
 * totals hold only if both are made. Moves into the bag are measured against maxWeight first,
 * while moves into a chest have no limit.
 */
#include "game/ui/dialogs/ItemSwitchDialogMediator.h"

#include "game/data/config/MetaItem.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <algorithm>
#include <cmath>

namespace {

PlayerVo* Player() { return VoManger::instance().playerVo.get(); }

// An item without a table row weighs 0 and so passes the weight test as weightless.
int UnitWeight(const ItemVo& vo) {
  const MetaItem* meta = vo.meta();
  return meta ? meta->weight : 0;
}

}  // namespace

void ItemSwitchDialogMediator::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_BAG_ITEM, this,
                  &ItemSwitchDialogMediator::OnReceiveClickBagItem);
  bus.AddListener(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SEARCH_CHEST_ITEM, this,
                  &ItemSwitchDialogMediator::OnReceiveClickSearchChestItem);
  bus.AddListener(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_PICKUP_ALL_BTN, this,
                  &ItemSwitchDialogMediator::OnReceiveClickPickUpAll);
  bus.AddListener(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SAVE_ALL_BTN, this,
                  &ItemSwitchDialogMediator::OnReceiveClickSaveAllBagItemToChest);
}

void ItemSwitchDialogMediator::ShowTooHeavy() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG,
                                       QuillframeFacade::I18N().GetText(ERROR_TOO_HEAVY));
}

void ItemSwitchDialogMediator::OnReceiveClickBagItem(const ItemPtr& vo, const ChestPtr& chest) {
  PlayerVo* player = Player();
  if (!player || !vo || !chest || vo->num <= 0) return;
  player->SubItemVoNumInBag(vo, 1);
  chest->AddItemVoNumInChest(vo, 1);
}

void ItemSwitchDialogMediator::OnReceiveClickSearchChestItem(const ItemPtr& vo, const ChestPtr& chest) {
  PlayerVo* player = Player();
  if (!player || !vo || !chest || vo->num <= 0) return;
  // Reaching the limit exactly is allowed: with maxWeight 50 and 48 carried, a unit of weight 2
  // fits and one of weight 3 is refused.
  if (player->GetBagItemTotalWeight() + UnitWeight(*vo) > player->property.maxWeight) {
    ShowTooHeavy();
    return;
  }
  player->AddItemVoNumInBag(vo->metaID, 1, vo->durability);
  chest->SubItemVoNumInChest(vo, 1);
}

void ItemSwitchDialogMediator::SortChest(ChestVo& chest) {
  std::stable_sort(chest.itemVoList.begin(), chest.itemVoList.end(), [](const ItemPtr& a, const ItemPtr& b) {
    const MetaItem* ma = a->meta();
    const MetaItem* mb = b->meta();
    const int oa = ma ? ma->sortOrder : 0;
    const int ob = mb ? mb->sortOrder : 0;
    if (oa != ob) return oa > ob;
    if (a->metaID == b->metaID) return a->sortIndex > b->sortIndex;
    return false;
  });
}

void ItemSwitchDialogMediator::OnReceiveClickPickUpAll(const ChestPtr& chest) {
  if (!chest || !Player()) return;
  // Empty entries have to go first, because SortChest dereferences each record it compares.
  std::erase_if(chest->itemVoList, [](const ItemPtr& vo) { return !vo; });
  SortChest(*chest);
  bool movedAny = false;
  while (!chest->itemVoList.empty()) {
    const std::size_t before = chest->itemVoList.size();
    // A copy of the pointer, not a reference into the list: it keeps the record alive for the
    // count check below even after the chest has dropped it.
    const ItemPtr first = chest->itemVoList.front();
    const int countBefore = first->num;
    // The first record of which no unit fits ends the run, even if lighter ones follow. A stack
    // that fits in part is moved in part, and the next pass then usually stops here.
    if (!TryToMoveItemFromChestToBag(chest, first)) break;
    movedAny = true;
    // A record that neither left nor shrank would loop for ever.
    if (chest->itemVoList.size() == before && first->num == countBefore) break;
  }
  if (!movedAny) ShowTooHeavy();
}

bool ItemSwitchDialogMediator::TryToMoveItemFromChestToBag(const ChestPtr& chest, const ItemPtr& vo) {
  PlayerVo* player = Player();
  if (!player || !chest || !vo || vo->num <= 0) return false;
  // A bag already over its limit counts as having no room, not negative room. With no room even a
  // weightless item is refused.
  const int free = std::max(0, player->property.maxWeight - player->GetBagItemTotalWeight());
  if (free == 0) return false;
  const int weight = UnitWeight(*vo);
  // Whole units only: with 10 free and a weight of 3, floor(3.33) gives 3, so a stack of 5 moves 3
  // and leaves 2. A weightless stack moves whole, which also avoids dividing by zero.
  int n = weight <= 0 ? vo->num : static_cast<int>(std::floor(static_cast<double>(free) / static_cast<double>(weight)));
  n = std::min(n, vo->num);
  if (n <= 0) return false;
  // Added to the bag before the chest is reduced, so the id and durability are read while the
  // record is still untouched.
  player->AddItemVoNumInBag(vo->metaID, n, vo->durability);
  chest->SubItemVoNumInChest(vo, n);
  return true;
}

void ItemSwitchDialogMediator::OnReceiveClickSaveAllBagItemToChest(const ChestPtr& chest) {
  PlayerVo* player = Player();
  if (!player || !chest) return;
  // Works on a copy, since subtracting can remove records from bagList and would upset a loop over
  // the list itself. The copied pointers also keep each record alive until the chest has taken it.
  const std::vector<ItemPtr> bag = player->bagList;
  for (auto it = bag.rbegin(); it != bag.rend(); ++it) {
    const ItemPtr& vo = *it;
    if (!vo || vo->isWear() || vo->num <= 0) continue;
    // Read before the subtraction changes the count, so that both calls move the same number.
    const int n = vo->num;
    player->SubItemVoNumInBag(vo, n);
    chest->AddItemVoNumInChest(vo, n);
  }
}
