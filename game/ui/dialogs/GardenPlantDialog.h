#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/ui/dialogs/WorkshopCostDisplay.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class MetaItem;

// "GardenPlantDialog", shown with a plot index on an empty plot: a crop
// drawn at random at every showing (the player does not choose), its growing
// time and price, and the button that plants it ("m63").
//
// Template fields: "timeCostTF", "energyCostTF", "plantButton",
// "levelupItemArray" (ItemIcon paths), "cropIcon" (picture of the crop),
// "cropNameTF", "noCropTF" (shown when the table has no crop).
class GardenPlantDialog : public QFDialogBasic {
 public:
  eng::Handle<eng::Text> timeCostTF;
  eng::Handle<eng::Text> energyCostTF;
  eng::Handle<eng::Button> plantButton;
  WorkshopCostDisplay::IconArray levelupItemArray;
  eng::Handle<eng::Image> cropIcon;
  eng::Handle<eng::Text> cropNameTF;
  eng::Handle<eng::Text> noCropTF;
  int mWantToPlantGardenIndex = 0;
  const MetaItem* mWantToPlantMeta = nullptr;

  void OnShow(const std::any& index) override;
  void OnClickPlantBtn();
  // Every crop row (workShopType "Garden") in table order, one drawn uniformly; null without any.
  static const MetaItem* GetWantToPlantMeta();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
