#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/ui/dialogs/WorkshopCostDisplay.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace eng

// Base of the workshop dialogs (tool, food, bed): the workshop's picture for
// its level and the level-up area that WorkshopLevelupCp fills. Changes no
// data: the level-up button sends "m59" with the workshop type and closes.
//
// Template fields: "workshopType" ("Tool", "Food", "Bed"), "icon",
// "displaySprites" (sprite paths, index = level), "workshopTitleTF",
// "workshopDestTF", "reachMaxLevelTF", "canLevelupGroup",
// "workshopLevelupTimeCostTF", "workshopLevelupEnergyCostTF",
// "levelupItemArray" (ItemIcon paths), "levelupBtn", "combineListRoot".
class WorkshopDialogBasic : public QFDialogBasic {
 public:
  std::string workshopType;
  eng::Handle<eng::Image> icon;
  std::vector<std::shared_ptr<eng::Sprite>> displaySprites;
  eng::Handle<eng::Text> workshopTitleTF;
  eng::Handle<eng::Text> workshopDestTF;
  eng::Handle<eng::Text> reachMaxLevelTF;
  eng::Handle<eng::GameObject> canLevelupGroup;
  eng::Handle<eng::Text> workshopLevelupTimeCostTF;
  eng::Handle<eng::Text> workshopLevelupEnergyCostTF;
  WorkshopCostDisplay::IconArray levelupItemArray;
  eng::Handle<eng::Button> levelupBtn;
  eng::Handle<eng::Transform> combineListRoot;

  void OnShow() override;
  void OnClickLevelupBtn();
  void RefreshDisplayIcon();

  int CurrentLevel() const;

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
