#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class GardenVo;

// "GardenHarvestDialog", shown with a plot index while something grows or is
// ripe: the plot's picture, then the time left with the fertiliser button
// ("m64", the dialog stays open) or the harvest with its button ("m65").
//
// Template fields: "icon", "speedUpGroup", "harvestGroup", "remainTimeTF",
// "fertilizerNumTF", "speedUpBtn", "gainItemIcon", "gainItemNumTF", "harvestBtn".
class GardenHarvestDialog : public QFDialogBasic {
 public:
  static constexpr const char* IMG_FOLDER_PATH = "Img/Garden/";
  static constexpr const char* NOT_FIX_IMG_PR = "0";
  static constexpr const char* FIXED_EMPTY_IMG_PR = "1";
  static constexpr const char* DURING_GROW_IMG_PR = "2";

  eng::Handle<eng::Image> icon;
  eng::Handle<eng::GameObject> speedUpGroup;
  eng::Handle<eng::GameObject> harvestGroup;
  eng::Handle<eng::Text> remainTimeTF;
  eng::Handle<eng::Text> fertilizerNumTF;
  eng::Handle<eng::Button> speedUpBtn;
  eng::Handle<eng::Image> gainItemIcon;
  eng::Handle<eng::Text> gainItemNumTF;
  eng::Handle<eng::Button> harvestBtn;
  std::shared_ptr<GardenVo> mVo;

  void OnShow(const std::any& index) override;
  void DoRefresh();
  void DoRefreshIcon();
  void DoRefreshRemainTime();
  void OnClickSpeedUpBtn();
  void OnClickHarvestBtn();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
