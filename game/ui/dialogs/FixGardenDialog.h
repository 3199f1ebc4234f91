#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/ui/dialogs/WorkshopCostDisplay.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// "FixGardenDialog", shown with a plot index while the plot is broken: the
// repair price (the "Garden" level-1 row) and the button that sends "m62".
//
// Template fields: "titleTF", "descTF", "timeCostTF", "energyCostTF",
// "fixBtn", "levelupItemArray" (ItemIcon paths).
class FixGardenDialog : public QFDialogBasic {
 public:
  eng::Handle<eng::Text> titleTF;
  eng::Handle<eng::Text> descTF;
  eng::Handle<eng::Text> timeCostTF;
  eng::Handle<eng::Text> energyCostTF;
  eng::Handle<eng::Button> fixBtn;
  WorkshopCostDisplay::IconArray levelupItemArray;
  int mNeedFixGardenIndex = 0;

  void OnShow(const std::any& index) override;
  void OnClickFixBtn();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
