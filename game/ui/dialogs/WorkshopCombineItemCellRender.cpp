/*
 * Draws one recipe and runs the press that asks for its craft. Refresh tests the states in a fixed
 * order: no row, diamond lock, level lock, then the normal view with costs. A press goes from
 * OnClickMadeBtn through the cover tween to OnMakeCoverEnd, which broadcasts the product id; no
 * material is taken here. mIsMaking spans that time, and mMakingProductId holds the pressed
 * product apart from mProductId, which a refresh may replace meanwhile.
 */
#include "game/ui/dialogs/WorkshopCombineItemCellRender.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SoundManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/items/ItemIcon.h"

#include <algorithm>

namespace {

// Without an account record every product counts as locked.
bool IsUnlocked(const std::string& productId) {
  const auto& app = VoManger::instance().appVo;
  if (!app) return false;
  return std::ranges::find(app->unlockItemArray, productId) != app->unlockItemArray.end();
}

}  // namespace

void WorkshopCombineItemCellRender::Refresh(const std::string& productId) {
  using D = WorkshopCostDisplay;
  mProductId = productId;
  // A product the table lacks (logged by the lookup) shows nothing to make.
  mCurrentMeta = MetaItemConfig::instance().GetMetaItemByID(productId);
  const MetaItem* meta = mCurrentMeta;
  if (!meta) {
    // All three groups are switched off because a pooled cell may still show the state of its
    // previous product.
    D::SetActive(diamondLockGroup.get(), false);
    D::SetActive(normalGroup.get(), false);
    D::SetActive(lockedTF.get(), false);
    return;
  }
  // Time and product icon are set ahead of the lock tests, so a locked recipe has them too.
  D::SetText(combineTimeTF.get(), D::TimeText(meta->timeCost));
  ItemIcon::DisplayAsInventoryIcon(combineResultIcon.get(), productId, meta->gainNum);
  // Tested before the workshop level: a recipe held back by both shows the blueprint lock, and the
  // level lock appears only once the product is in the unlock list.
  if (meta->isUnlockByDiamond == 1 && !IsUnlocked(productId)) {
    D::SetActive(diamondLockGroup.get(), true);
    D::SetActive(normalGroup.get(), false);
    D::SetActive(lockedTF.get(), false);
    return;
  }
  D::SetActive(diamondLockGroup.get(), false);
  const auto& gameVo = VoManger::instance().gameVo;
  // Without a game record the level is 0, so a recipe that needs level 1 or more shows the level
  // lock.
  const int level = gameVo ? gameVo->GetWorkshopLevelByType(meta->workShopType) : 0;
  QFI18NManger& i18n = QuillframeFacade::I18N();
  // An equal level is enough: with workShopLevel 2, level 1 shows the lock and level 2 goes on to
  // the costs.
  if (level < meta->workShopLevel) {
    D::SetActive(lockedTF.get(), true);
    // The text takes the needed level as its first argument and the workshop's name as its second;
    // for type "Tool" the name is looked up under "Tool_Name".
    D::SetText(lockedTF.get(), RuleText::FormatIndexed(i18n.GetText("Dialog_WorkShop_03"),
                                                       {std::to_string(meta->workShopLevel),
                                                        i18n.GetText(meta->workShopType + "_Name")}));
    D::SetActive(normalGroup.get(), false);
    return;
  }
  D::SetActive(lockedTF.get(), false);
  D::SetActive(normalGroup.get(), true);
  const float percent = gameVo ? gameVo->GetItemCostPercent(productId) : 1.0f;
  const bool enough = D::ShowItemCosts(meta->itemCost, itemCostIconArray, percent);
  D::SetText(energyCostTF.get(), D::EnergyText(meta->energyCost, true));
  // The rule subtracts the multiplied stat costs; the button tests the plain ones.
  const bool canMake = enough && D::CurrentHungry() >= meta->hungryCost && D::CurrentEnergy() >= meta->energyCost;
  // mIsMaking keeps the button disabled when the list is rebuilt while the cover is still running.
  D::SetInteractable(madeBtn.get(), canMake && !mIsMaking);
}

void WorkshopCombineItemCellRender::OnClickMadeBtn() {
  // The flag also stops a second press, as the button itself is not disabled here.
  if (mIsMaking || !mCurrentMeta) return;
  mIsMaking = true;
  // A list refresh under the cover may hand this cell another product; the craft keeps the one pressed.
  mMakingProductId = mProductId;
  if (SoundManger* sound = SoundManger::instance()) sound->PlayFX(SoundManger::FX::ProductionAll);
  // OnMakeCoverEnd sends the matching GUI_ENABLE_TOUCH; each way out below this point has to lead
  // there.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GUI_DISABLE_TOUCH);
  // The back key must not close the dialog under the cover: the craft would
  // otherwise run after the dialog has gone.
  if (QFDialogBasic* dialog = gameObject().GetComponentInParent<QFDialogBasic>(true)) {
    dialog->LockClose();
    // Remembered so that the unlock reaches this same dialog, even if the cell has another parent
    // by then.
    mLockedDialog = dialog;
  }
  eng::Image* cover = cdCoverImg.get();
  if (!cover) {
    // With no cover image there is nothing to wait for; the end step still runs, so the lock and
    // the touch block are undone and the craft is asked for at once.
    OnMakeCoverEnd();
    return;
  }
  cover->SetFillAmount(1.0f);
  // The callbacks run after this method has returned, so they capture handles and test them before
  // use; a raw pointer could outlive its object.
  eng::Handle<eng::Image> image(cover);
  eng::Handle<WorkshopCombineItemCellRender> self(this);
  eng::Tweens::Fill(
      image, [image] { return image ? image->fillAmount() : 0.0f; },
      [image](float v) {
        if (eng::Image* live = image.get()) live->SetFillAmount(v);
      },
      0.0f, MAKE_COVER_SECONDS)
      ->SetUpdate(true)
      ->SetEase(eng::Ease::Linear)
      ->OnComplete([self] {
        if (WorkshopCombineItemCellRender* cell = self.get()) cell->OnMakeCoverEnd();
      });
}

// Undoes what the press set up, then asks for the craft.
void WorkshopCombineItemCellRender::OnMakeCoverEnd() {
  // Cleared before the broadcasts, so a refresh they cause no longer sees the cell as busy.
  mIsMaking = false;
  if (QFDialogBasic* dialog = mLockedDialog.get()) dialog->UnlockClose();
  mLockedDialog = nullptr;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.Broadcast(NotifyConfig::GUI_ENABLE_TOUCH);
  // Sent last, once the dialog lock and the touch block are released, with the id saved at the
  // press.
  bus.Broadcast(NotifyConfig::WORKSHOP_DIALOG_CLICK_COMBINE_BTN, mMakingProductId);
}

void WorkshopCombineItemCellRender::OnClickGoShopBtn() {
  QFDialogManger* manager = QFDialogManger::instance();
  if (!manager) return;
  if (mProductId == DAILY_REWARD_BLUEPRINT) {
    manager->PopDialog(DialogConfig::PREFAB_DAILY_REWARD_DIALOG);
  } else {
    manager->PopDialog(DialogConfig::PREFAB_SHOP_DIALOG, true, std::string("tuzhi"));
  }
}

// The buttons are resolved from their handles here, so ReadFields must have filled them before
// this runs.
void WorkshopCombineItemCellRender::Awake() {
  DialogUtils::BindButton(madeBtn.get(), *this, &WorkshopCombineItemCellRender::OnClickMadeBtn);
  DialogUtils::BindButton(goShopBtn.get(), *this, &WorkshopCombineItemCellRender::OnClickGoShopBtn);
}

void WorkshopCombineItemCellRender::ReadFields(const eng::PrefabFields& fields) {
  using D = WorkshopCostDisplay;
  if (fields.Has("combineResultIcon")) {
    combineResultIcon = fields.FindComponent<ItemIcon>("combineResultIcon", "ItemIcon");
  }
  combineTimeTF = D::ReadText(fields, "combineTimeTF");
  itemCostIconArray = D::ReadIcons(*this, fields, "itemCostIconArray");
  energyCostTF = D::ReadText(fields, "energyCostTF");
  madeBtn = D::ReadButton(fields, "madeBtn");
  cdCoverImg = D::ReadImage(fields, "cdCoverImg");
  normalGroup = D::ReadObject(fields, "normalGroup");
  lockedTF = D::ReadText(fields, "lockedTF");
  diamondLockGroup = D::ReadObject(fields, "diamondLockGroup");
  goShopBtn = D::ReadButton(fields, "goShopBtn");
}
