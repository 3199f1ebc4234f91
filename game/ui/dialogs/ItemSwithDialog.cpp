/*
 * Shows a chest's contents beside the bag and keeps the two bulk buttons in step with both lists.
 * ReadDialogFields supplies the mode flag and references, Initialize builds the sub-components
 * from them, and one of the two OnShow overloads picks the chest according to isSafeHouseStorage.
 * While the dialog listens, CHEST_VO_CHANGE drives RefreshAllBtn; a click only broadcasts the
 * chest and changes no list here. OnHide ends the listening, announces the close and pays the
 * one-time bonus.
 */
#include "game/ui/dialogs/ItemSwithDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/SwitchItemDialogChestPanelCp.h"
#include "game/ui/items/BagWeightTFCp.h"

#include <algorithm>

// The sub-components are handed their label, templates and list roots at construction, so
// ReadDialogFields has to have run by now.
void ItemSwithDialog::Initialize() {
  AddSubComponent(std::make_unique<BagWeightTFCp>(bagWeightTF));
  AddSubComponent(std::make_unique<SwitchItemDialogChestPanelCp>(SwitchItemDialogChestPanelCp::TYPE::SEARCH_CHEST,
                                                                 ChestItemCellRenderPrefab, chestPanelListRootGo));
  AddSubComponent(std::make_unique<SwitchItemDialogChestPanelCp>(SwitchItemDialogChestPanelCp::TYPE::BAG,
                                                                 BagItemCellRenderPrefab, bagPanelListRootGo));
}

// Each overload serves one mode and returns at once in the other, so a show with the wrong
// arguments leaves the chest and the listener untouched.
void ItemSwithDialog::OnShow() {
  if (!isSafeHouseStorage) return;
  const GameVo* game = VoManger::instance().gameVo.get();
  chestVo = game ? game->storageBox : nullptr;
  Listen();
}

void ItemSwithDialog::OnShow(const std::any& a1) {
  if (isSafeHouseStorage) return;
  chestVo = nullptr;
  const std::string uid = DialogUtils::ReadText(a1, "SearchChestDialog");
  const MapVo* map = VoManger::instance().mapVo.get();
  const BuildingVo* building = map ? map->currentEnterBuildVo.get() : nullptr;
  // Without a map or an entered building the result is null too, so the single check below covers
  // those cases as well as an unmatched UID.
  chestVo = building ? building->GetStuffVoByUID<ChestVo>(uid) : nullptr;
  if (!chestVo) {
    // Nothing to show: close right after this open (still under way here), on
    // real time since the open pauses game time.
    eng::Log::Error("SearchChestDialog: no chest with UID \"" + uid + "\" in the current building; closing");
    // The call runs later, when the dialog may already be gone, so it holds a handle and tests it
    // instead of capturing this.
    eng::Handle<ItemSwithDialog> self(this);
    Invoke(
        [self] {
          if (ItemSwithDialog* dialog = self.get()) dialog->Close();
        },
        0.0f, eng::TimeBase::Realtime);
    return;
  }
  Listen();
}

// Refreshing first sets the buttons for the new chest at once instead of at its first change. The
// flag keeps a second show without a hide in between from registering the listener twice.
void ItemSwithDialog::Listen() {
  RefreshAllBtn();
  if (!mIsListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CHEST_VO_CHANGE, this, &ItemSwithDialog::RefreshAllBtn);
    mIsListening = true;
  }
}

// Also runs after a show that found no chest: nothing was registered then, the close is still
// broadcast, and PayExtraGain returns on the null chest.
void ItemSwithDialog::OnHide() {
  if (mIsListening) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CHEST_VO_CHANGE, this, &ItemSwithDialog::RefreshAllBtn);
    mIsListening = false;
  }
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHEST_DIALOG_CLOSE);
  PayExtraGain();
}

void ItemSwithDialog::PayExtraGain() {
  if (!chestVo || !chestVo->isExtraGainChest) return;
  // Cleared before paying, so closing the same chest again gives nothing.
  chestVo->isExtraGainChest = false;
  // Staggers the gains: three items get delays of 0.3, 1.0 and 1.7. A null entry is skipped
  // without using up a step.
  float delay = EXTRA_GAIN_FIRST_DELAY;
  for (const auto& vo : MetaItemDropConfig::instance().CreateNewDropList(EXTRA_GAIN_DROP_KEY)) {
    if (!vo) continue;
    PlayerVoHanlder::ExtraGainItem(vo->metaID, vo->num, delay);
    delay += EXTRA_GAIN_NEXT_DELAY;
  }
}

// Picking up needs at least one entry in the chest. Saving needs a bag item whose isWear() is
// false, so a bag holding only worn items disables that button, as does a missing player.
void ItemSwithDialog::RefreshAllBtn() {
  if (eng::Button* pick = pickAllBtn.get()) pick->SetInteractable(chestVo && !chestVo->itemVoList.empty());
  if (eng::Button* save = saveAllBtn.get()) {
    const PlayerVo* player = VoManger::instance().playerVo.get();
    const bool any = player && std::any_of(player->bagList.begin(), player->bagList.end(),
                                           [](const auto& vo) { return vo && !vo->isWear(); });
    save->SetInteractable(chestVo && any);
  }
}

void ItemSwithDialog::OnClickPickUpAllBtn() {
  if (chestVo) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_PICKUP_ALL_BTN, chestVo);
}

void ItemSwithDialog::OnClickSaveAllBtn() {
  if (chestVo) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SAVE_ALL_BTN, chestVo);
}

void ItemSwithDialog::Awake() {
  DialogUtils::BindButton(pickAllBtn.get(), *this, &ItemSwithDialog::OnClickPickUpAllBtn);
  DialogUtils::BindButton(saveAllBtn.get(), *this, &ItemSwithDialog::OnClickSaveAllBtn);
}

void ItemSwithDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  // The current value is passed as the fallback, so a template without this setting keeps the
  // default of false.
  isSafeHouseStorage = fields.GetBool("isSafeHouseStorage", isSafeHouseStorage);
  ChestItemCellRenderPrefab = DialogUtils::ReadCellTemplate(fields, "ChestItemCellRenderPrefab");
  BagItemCellRenderPrefab = DialogUtils::ReadCellTemplate(fields, "BagItemCellRenderPrefab");
  chestPanelListRootGo = DialogUtils::ReadTransform(fields, "chestPanelListRootGo");
  bagPanelListRootGo = DialogUtils::ReadTransform(fields, "bagPanelListRootGo");
  // A setting left out keeps its handle empty, which is why RefreshAllBtn tests each button before
  // using it.
  if (fields.Has("bagWeightTF")) bagWeightTF = fields.FindComponent<eng::Text>("bagWeightTF", "Text");
  if (fields.Has("pickAllBtn")) pickAllBtn = fields.FindComponent<eng::Button>("pickAllBtn", "Button");
  if (fields.Has("saveAllBtn")) saveAllBtn = fields.FindComponent<eng::Button>("saveAllBtn", "Button");
}
