#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/ui/dialogs/WorkshopCostDisplay.h"

#include <string>

namespace eng {
class Button;
class Text;
}  // namespace eng

// "FixWorkshopDialog", shown with a workshop type ("Tool", "Food", "Bed")
// while that workshop is broken: the price of level 1 and the repair button,
// which sends "m59" with the type and closes.
//
// Template fields: "titleTF", "descTF", "timeCostTF", "energyCostTF",
// "fixBtn", "levelupItemArray" (ItemIcon paths).
class FixWorkshopDialog : public QFDialogBasic {
 public:
  std::string workshopType;
  eng::Handle<eng::Text> titleTF;
  eng::Handle<eng::Text> descTF;
  eng::Handle<eng::Text> timeCostTF;
  eng::Handle<eng::Text> energyCostTF;
  eng::Handle<eng::Button> fixBtn;
  WorkshopCostDisplay::IconArray levelupItemArray;

  void OnShow(const std::any& type) override;
  void OnClickFixBtn();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
