/*
 * Fills the change-wear panel with the items that fit one worn slot. A tap passes the slot in,
 * which is remembered so that a later wear change can rebuild the same list through Refresh. Each
 * rebuild returns the old cells to the pool, gathers and sorts the candidates, then takes one cell
 * for each.
 */
#include "game/ui/dialogs/PlayerBagSwithWearPanelCp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/PlayerBagDialog.h"
#include "game/ui/dialogs/PlayerWearItem.h"
#include "game/ui/dialogs/PlayerWearableItemCellRender.h"

#include <algorithm>

void PlayerBagSwithWearPanelCp::DoInitialize() {
  mAllWearableItemList = std::make_unique<std::vector<eng::Handle<PlayerWearableItemCellRender>>>();
}

void PlayerBagSwithWearPanelCp::OnShow() {
  // Only subscribes; the list is first filled when a slot is tapped.
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE, this,
                                         &PlayerBagSwithWearPanelCp::Refresh);
}

void PlayerBagSwithWearPanelCp::OnHide() {
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE, this,
                                            &PlayerBagSwithWearPanelCp::Refresh);
}

void PlayerBagSwithWearPanelCp::Refresh() {
  // Does nothing before the first tap or once the remembered slot has been destroyed.
  if (PlayerWearItem* slot = mCurrentSelectItem.get()) RefreshWearableItemList(slot);
}

PlayerBagDialog* PlayerBagSwithWearPanelCp::Dialog() const { return dynamic_cast<PlayerBagDialog*>(GetDialog()); }

void PlayerBagSwithWearPanelCp::RefreshWearableItemList(PlayerWearItem* slot) {
  PlayerBagDialog* dialog = Dialog();
  if (!slot || !dialog || !mAllWearableItemList) return;
  mCurrentSelectItem = slot;
  // Old cells go back before new ones are taken, so the pool can hand them out again. The handle
  // test skips cells destroyed meanwhile.
  for (const auto& cell : *mAllWearableItemList) {
    if (PlayerWearableItemCellRender* live = cell.get()) GeneralUtils::QFRecylseToPool(&live->gameObject(), false);
  }
  mAllWearableItemList->clear();

  const std::shared_ptr<ItemVo> current = slot->GetItemVo();
  std::vector<std::shared_ptr<ItemVo>> candidates;
  if (const PlayerVo* player = VoManger::instance().playerVo.get()) {
    for (const auto& vo : player->bagList) {
      const MetaItem* meta = vo ? vo->meta() : nullptr;
      if (!meta || static_cast<int>(meta->wearType) != slot->weraType) continue;
      // Leaves out items worn in any slot, including this slot's own, which is added once after
      // the loop whether or not the bag lists it.
      if (vo == current || vo->isWear()) continue;
      candidates.push_back(vo);
    }
  }
  if (current) candidates.push_back(current);
  // Orders by sortOrder, then sortIndex: pairs (2,1), (1,9), (1,3) become (1,3), (1,9), (2,1).
  // Full ties keep bag order, with the slot's own item last.
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    // The slot's own item skipped the meta test above, so a missing meta is possible here and
    // counts as 0.
    const int oa = a->meta() ? a->meta()->sortOrder : 0;
    const int ob = b->meta() ? b->meta()->sortOrder : 0;
    if (oa != ob) return oa < ob;
    return a->sortIndex < b->sortIndex;
  });

  eng::Transform* root = dialog->wearPanelListContentRoot.get();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    eng::GameObject* object = GeneralUtils::QFCloneFromPool(dialog->PREFAB_WEAR_ITEM_CELL_RENDER);
    if (!object) break;
    auto* cell = object->GetComponent<PlayerWearableItemCellRender>();
    // Every cell comes from the same template, so the loop stops at the first failure instead of
    // repeating it for each candidate.
    if (!cell) {
      eng::Log::Error("PlayerBagDialog: the candidate template has no PlayerWearableItemCellRender");
      GeneralUtils::QFRecylseToPool(object, true);
      break;
    }
    if (root) object->transform().SetParent(root, false);
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Pins the display order to the sorted order, whatever else the root already holds.
    object->transform().SetSiblingIndex(static_cast<int>(i));
    cell->Refresh(candidates[i], slot);
    mAllWearableItemList->emplace_back(cell);
  }
  // Depends on the cells actually made, so the notice also appears if cloning failed at the first
  // candidate.
  if (eng::GameObject* noFit = dialog->wearItemListNoFitDesc.get()) noFit->SetActive(mAllWearableItemList->empty());
}
