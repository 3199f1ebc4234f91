/*
 * Feeds one list of the chest dialog from the player's bag or from the container the dialog holds.
 * The container is looked up through the dialog at each use and not kept here, so a dialog given
 * another chest is followed at the next refresh.
 */
#include "game/ui/dialogs/SwitchItemDialogChestPanelCp.h"

#include "game/data/records/ChestVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ItemSwithDialog.h"
#include "game/ui/dialogs/SwitchItemCellRender.h"

SwitchItemDialogChestPanelCp::SwitchItemDialogChestPanelCp(TYPE listType, std::shared_ptr<eng::Prefab> cellRenderPrefab,
                                                           eng::Handle<eng::Transform> listRoot)
    : ItemListCpBasic(std::move(cellRenderPrefab), listRoot), type(listType) {}

void SwitchItemDialogChestPanelCp::OnShow() {
  // No flag records the registration, so OnShow and OnHide have to come in pairs.
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CHEST_VO_CHANGE, this, &SwitchItemDialogChestPanelCp::Refresh);
  Refresh();
}

void SwitchItemDialogChestPanelCp::OnHide() {
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CHEST_VO_CHANGE, this,
                                            &SwitchItemDialogChestPanelCp::Refresh);
}

std::shared_ptr<ChestVo> SwitchItemDialogChestPanelCp::Container() const {
  const auto* dialog = dynamic_cast<const ItemSwithDialog*>(GetDialog());
  return dialog ? dialog->chestVo : nullptr;
}

// The returned vector is a copy, but its pointers share the item records with the bag or
// container. A missing player or container gives an empty list.
std::vector<std::shared_ptr<ItemVo>> SwitchItemDialogChestPanelCp::GetSourceItemVoList() {
  if (type == TYPE::BAG) {
    const PlayerVo* player = VoManger::instance().playerVo.get();
    return player ? player->bagList : std::vector<std::shared_ptr<ItemVo>>{};
  }
  const std::shared_ptr<ChestVo> chest = Container();
  return chest ? chest->itemVoList : std::vector<std::shared_ptr<ItemVo>>{};
}

void SwitchItemDialogChestPanelCp::SetCellRenderProperty(ItemCellRenderBasic& cell) {
  // A cell ignores taps until it has its container, so it is handed over here.
  if (auto* switchCell = dynamic_cast<SwitchItemCellRender*>(&cell)) switchCell->chestVo = Container();
}
