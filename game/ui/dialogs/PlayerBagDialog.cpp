/*
 * Runs the bag screen as two panels, the inventory and the change-wear list, with
 * mPanelDisplayType telling which one is in front. Initialize hands the template's objects to
 * sub-components that fill the list, the tips and the weight. A tap on a worn slot moves the
 * select frame, slides the panels if needed and refills the candidates; closing slides back. The
 * handles must be read before Initialize, because the sub-components receive them there.
 */
#include "game/ui/dialogs/PlayerBagDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/PlayerBagListCp.h"
#include "game/ui/dialogs/PlayerBagSwithWearPanelCp.h"
#include "game/ui/dialogs/PlayerHealthTipsCp.h"
#include "game/ui/dialogs/PlayerWearItem.h"
#include "game/ui/items/BagWeightTFCp.h"
#include "game/ui/items/ItemIcon.h"

namespace {

// Read afresh on each call; an empty result means no skill or no account record, and both callers
// then do nothing.
std::string ChosenSkill() {
  const AppVo* app = VoManger::instance().appVo.get();
  return app ? app->choiceSkillMetaID : std::string();
}

}  // namespace

void PlayerBagDialog::Initialize() {
  // Comes first so that the panels' template positions are recorded before anything slides.
  mAnimation.Initialize(*this);
  // AddSubComponent takes over the unique_ptr, so mBagList and mSwithWearPanelCp are plain
  // observers and must not be deleted here.
  mBagList =
      AddSubComponent(std::make_unique<PlayerBagListCp>(PREFAB_BAG_LIST_CELL_RENDER, inventoryPanelListContentRoot));
  mSwithWearPanelCp = AddSubComponent(std::make_unique<PlayerBagSwithWearPanelCp>());
  AddSubComponent(std::make_unique<PlayerHealthTipsCp>(playerStatusTipsTF));
  AddSubComponent(std::make_unique<BagWeightTFCp>(bagWeightNumTF));
  const std::string skill = ChosenSkill();
  if (eng::Image* image = skillIcon.get(); image && !skill.empty()) {
    image->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>(ItemIcon::ICON_PATH + skill));
    // Has to follow SetSprite, as the native size is taken from the sprite just assigned.
    image->SetNativeSize();
  }
}

void PlayerBagDialog::OnShow() {
  // Sets the state without an animation; it relies on Initialize having parked the change-wear
  // panel.
  mPanelDisplayType = PANEL_SHOW_TYPE::INVENTORY;
  if (eng::GameObject* frame = selectFrameCover.get()) frame->SetActive(false);
}

void PlayerBagDialog::OnClickWearItemIcon(PlayerWearItem* slot) {
  if (!slot) return;
  if (eng::GameObject* frame = selectFrameCover.get()) {
    frame->SetActive(true);
    // Copies the world position, since the frame and the slot need not share a parent.
    frame->transform().SetPosition(slot->transform().position());
  }
  // Slides only when coming from the inventory. Tapping slot A starts the slide; tapping slot B
  // afterwards moves the frame and refills the list, but the panels stay put.
  if (mPanelDisplayType != PANEL_SHOW_TYPE::CHANGE_WEAR) {
    mPanelDisplayType = PANEL_SHOW_TYPE::CHANGE_WEAR;
    mAnimation.ToChangeWearPanel();
  }
  // Runs on every tap, because each slot has its own candidates even when the panel is already
  // open.
  if (mSwithWearPanelCp) mSwithWearPanelCp->RefreshWearableItemList(slot);
}

void PlayerBagDialog::OnClickCloseChangeWearPanel() {
  // Back to INVENTORY, so the next slot tap slides again. The wear panel component keeps its last
  // slot and goes on following wear changes.
  mPanelDisplayType = PANEL_SHOW_TYPE::INVENTORY;
  mAnimation.ToInventoryPanel();
  if (eng::GameObject* frame = selectFrameCover.get()) frame->SetActive(false);
}

void PlayerBagDialog::OnClickSkillIcon() {
  const std::string skill = ChosenSkill();
  if (skill.empty()) return;
  if (QFDialogManger* manager = QFDialogManger::instance()) {
    // The skill is looked up by its id alone, hence the null ItemVo.
    manager->PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, skill, std::shared_ptr<ItemVo>());
  }
}

void PlayerBagDialog::Awake() {
  DialogUtils::BindButton(mSkillBtn.get(), *this, &PlayerBagDialog::OnClickSkillIcon);
  DialogUtils::BindButton(mCloseWearPanelBtn.get(), *this, &PlayerBagDialog::OnClickCloseChangeWearPanel);
}

void PlayerBagDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  // A key the template leaves out gives a null object, so code using these handles has to test
  // them first.
  auto object = [&](const char* key) { return fields.Has(key) ? fields.FindObject(key) : nullptr; };
  inventoryPanel = object("inventoryPanel");
  changeWearPanel = object("changeWearPanel");
  phPanelHide = object("phPanelHide");
  inventoryPanelListContentRoot = DialogUtils::ReadTransform(fields, "inventoryPanelListContentRoot");
  wearPanelListContentRoot = DialogUtils::ReadTransform(fields, "wearPanelListContentRoot");
  PREFAB_BAG_LIST_CELL_RENDER = DialogUtils::ReadCellTemplate(fields, "PREFAB_BAG_LIST_CELL_RENDER");
  PREFAB_WEAR_ITEM_CELL_RENDER = DialogUtils::ReadCellTemplate(fields, "PREFAB_WEAR_ITEM_CELL_RENDER");
  selectFrameCover = object("selectFrameCover");
  wearItemListNoFitDesc = object("wearItemListNoFitDesc");
  if (fields.Has("bagWeightNumTF")) bagWeightNumTF = fields.FindComponent<eng::Text>("bagWeightNumTF", "Text");
  if (fields.Has("playerStatusTipsTF")) {
    playerStatusTipsTF = fields.FindComponent<eng::Text>("playerStatusTipsTF", "Text");
  }
  if (fields.Has("skillIcon")) skillIcon = fields.FindComponent<eng::Image>("skillIcon", "Image");
  if (fields.Has("skillBtn")) mSkillBtn = fields.FindComponent<eng::Button>("skillBtn", "Button");
  if (fields.Has("closeWearPanelBtn")) {
    mCloseWearPanelBtn = fields.FindComponent<eng::Button>("closeWearPanelBtn", "Button");
  }
}
