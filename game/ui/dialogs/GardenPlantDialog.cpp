/*
 * Draws a crop for a plot and offers to plant it. OnShow stores the plot index and the drawn crop
 * and fills in the name, picture and costs; OnClickPlantBtn sends that same pair to
 * GardenDialogMediator, so the crop planted is the one shown. The dialog itself changes neither
 * the plot nor the player.
 */
#include "game/ui/dialogs/GardenPlantDialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/GardenDialogArgs.h"
#include "game/ui/items/ItemIcon.h"

#include <string>
#include <vector>

// Collects pointers to the table's own rows, so the table must stay in place while a dialog holds
// its pick.
const MetaItem* GardenPlantDialog::GetWantToPlantMeta() {
  std::vector<const MetaItem*> crops;
  for (const MetaItem& row : MetaItemConfig::instance().GetMetaItemList()) {
    if (row.workShopType == MetaWorkshopConfig::WORKSHOP_TYPE_GARDEN) crops.push_back(&row);
  }
  // The result points into the local vector, so the row pointer is copied out before the vector is
  // destroyed.
  const MetaItem* const* picked = GeneralUtils::GetRandomElementInList(crops);
  return picked ? *picked : nullptr;
}

void GardenPlantDialog::OnShow(const std::any& index) {
  using D = WorkshopCostDisplay;
  mWantToPlantGardenIndex = GardenDialogArgs::ReadIndex(index, "GardenPlantDialog");
  mWantToPlantMeta = GetWantToPlantMeta();
  const MetaItem* crop = mWantToPlantMeta;
  // No crop in the table: nothing to plant.
  D::SetActive(noCropTF.get(), crop == nullptr);
  // mWantToPlantMeta is null on this path, so OnClickPlantBtn would do nothing even if it were
  // called.
  if (!crop) {
    D::SetInteractable(plantButton.get(), false);
    D::SetText(cropNameTF.get(), "");
    return;
  }
  D::SetText(cropNameTF.get(), QuillframeFacade::I18N().GetText(crop->ID + "_Name"));
  if (eng::Image* image = cropIcon.get()) {
    image->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>(ItemIcon::ICON_PATH + crop->ID));
  }
  // The button goes along with the costs because it may only be enabled when the player can pay;
  // the mediator subtracts the price without testing it.
  D::Show(crop->itemCost, crop->timeCost, crop->energyCost, timeCostTF.get(), energyCostTF.get(), levelupItemArray,
          plantButton.get());
}

void GardenPlantDialog::OnClickPlantBtn() {
  if (!mWantToPlantMeta) return;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GARDEN_DIALOG_CLICK_PLANT_BTN, mWantToPlantGardenIndex,
                                       mWantToPlantMeta);
  // The plot is now in use, so another planting needs a new showing, which draws again.
  Close();
}

void GardenPlantDialog::Awake() {
  DialogUtils::BindButton(plantButton.get(), *this, &GardenPlantDialog::OnClickPlantBtn);
}

void GardenPlantDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  using D = WorkshopCostDisplay;
  timeCostTF = D::ReadText(fields, "timeCostTF");
  energyCostTF = D::ReadText(fields, "energyCostTF");
  plantButton = D::ReadButton(fields, "plantButton");
  levelupItemArray = D::ReadIcons(*this, fields, "levelupItemArray");
  cropIcon = D::ReadImage(fields, "cropIcon");
  cropNameTF = D::ReadText(fields, "cropNameTF");
  noCropTF = D::ReadText(fields, "noCropTF");
}
