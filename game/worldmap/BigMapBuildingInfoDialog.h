#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class BigMapLogicManger;
class BuildingVo;
class MetaSceneGenerateBuildingInfo;

// A building's info on the world map, shown with (manager, building): name,
// description and picture, what the way there costs (5 hunger and 5 energy a
// step, red when short) and takes (half an hour a step), how much of it is
// searched and what can be found; the go button (off under fog) starts the
// walk there. The safe-house asset serves safe houses and NPC buildings.
//
// Template fields: "buildingNameTF", "buildingDescTF", "reachTimeTF",
// "hungryCostTF", "energyCostTF", "finishPercentTF" (texts), "buildingBigIcon"
// (image), "goBtn", "allIconArray" (paths of the drop icons, each with an
// "Icon" image and a "Name" text).
class BigMapBuildingInfoDialog : public QFDialogBasic {
 public:
  static constexpr const char* BIG_ICON_FOLDER = "Img/BigMap/BuildingBigIcon/";
  static constexpr const char* ITEM_ICON_FOLDER = "Img/Item/";

  eng::Handle<eng::Text> buildingNameTF;
  eng::Handle<eng::Text> buildingDescTF;
  eng::Handle<eng::Text> reachTimeTF;
  eng::Handle<eng::Text> hungryCostTF;
  eng::Handle<eng::Text> energyCostTF;
  eng::Handle<eng::Text> finishPercentTF;
  eng::Handle<eng::Image> buildingBigIcon;
  eng::Handle<eng::Button> goBtn;
  std::vector<eng::Handle<eng::GameObject>> allIconArray;

  void OnShow(const std::any& a1, const std::any& a2) override;
  void RefreshInfo();
  void RefreshNormalBuilding(const MetaSceneGenerateBuildingInfo& meta);
  void OnClickGoBtn();

  // "-c", inside red colour tags when have < c.
  static std::string CostText(int cost, int have);
  // Game hours as a short decimal: 2, 2.5, 0.3333333.
  static std::string HourFigure(float hours);

  const std::shared_ptr<BuildingVo>& building() const { return mBuildingVo; }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  eng::Handle<BigMapLogicManger> mLogicManger;
  std::shared_ptr<BuildingVo> mBuildingVo;
};
