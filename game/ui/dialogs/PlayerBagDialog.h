#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/ui/dialogs/PlayerBagDialogAnimationHelper.h"

#include <memory>

namespace eng {
class Button;
class GameObject;
class Image;
class Prefab;
class Text;
class Transform;
}  // namespace eng
class PlayerBagListCp;
class PlayerBagSwithWearPanelCp;
class PlayerWearItem;

// "BagDialog": the run's bag, the worn slots, the hero, the chosen skill,
// the weight and a health tip on the inventory panel; a tap on a slot slides
// in the change-wear panel with that slot's candidates. Changes no data
// itself: the candidates broadcast "m57" and the bag cells open the item info.
class PlayerBagDialog : public QFDialogBasic {
 public:
  enum class PANEL_SHOW_TYPE { NONE = 0, INVENTORY = 1, CHANGE_WEAR = 2 };

  // Template settings: "inventoryPanel", "changeWearPanel", "phPanelHide",
  // "inventoryPanelListContentRoot", "wearPanelListContentRoot",
  // "selectFrameCover", "wearItemListNoFitDesc", "bagWeightNumTF",
  // "playerStatusTipsTF", "skillIcon", "skillBtn", "closeWearPanelBtn"
  // (paths); "PREFAB_BAG_LIST_CELL_RENDER", "PREFAB_WEAR_ITEM_CELL_RENDER"
  // (template resource paths).
  eng::Handle<eng::GameObject> inventoryPanel;
  eng::Handle<eng::GameObject> changeWearPanel;
  eng::Handle<eng::GameObject> phPanelHide;
  eng::Handle<eng::Transform> inventoryPanelListContentRoot;
  eng::Handle<eng::Transform> wearPanelListContentRoot;
  std::shared_ptr<eng::Prefab> PREFAB_BAG_LIST_CELL_RENDER;
  std::shared_ptr<eng::Prefab> PREFAB_WEAR_ITEM_CELL_RENDER;
  eng::Handle<eng::GameObject> selectFrameCover;
  eng::Handle<eng::GameObject> wearItemListNoFitDesc;
  eng::Handle<eng::Text> bagWeightNumTF;
  eng::Handle<eng::Text> playerStatusTipsTF;
  eng::Handle<eng::Image> skillIcon;

  void Initialize() override;
  void OnShow() override;

  void OnClickWearItemIcon(PlayerWearItem* slot);
  void OnClickCloseChangeWearPanel();
  void OnClickSkillIcon();

  PANEL_SHOW_TYPE panelDisplayType() const { return mPanelDisplayType; }
  PlayerBagListCp* bagList() const { return mBagList; }
  PlayerBagSwithWearPanelCp* wearPanel() const { return mSwithWearPanelCp; }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  PlayerBagDialogAnimationHelper mAnimation;
  PlayerBagListCp* mBagList = nullptr;
  PlayerBagSwithWearPanelCp* mSwithWearPanelCp = nullptr;
  PANEL_SHOW_TYPE mPanelDisplayType = PANEL_SHOW_TYPE::NONE;
  eng::Handle<eng::Button> mSkillBtn;
  eng::Handle<eng::Button> mCloseWearPanelBtn;
};
