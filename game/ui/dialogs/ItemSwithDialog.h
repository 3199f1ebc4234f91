#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>

namespace eng {
class Button;
class Prefab;
class Text;
class Transform;
}  // namespace eng
class ChestVo;

// "SearchChestDialog" (shown with a chest's UID) and "SafeHouseStorageDialog"
// (shown without arguments; isSafeHouseStorage): the container's list and
// the bag's list side by side with the bag weight, pick-up-all and
// save-all. Cells and buttons only broadcast; ItemSwitchDialogMediator moves
// the items. Closing lets scene chests react ("m67") and pays out a chest's
// extra gain of the search skill.
class ItemSwithDialog : public QFDialogBasic {
 public:
  static constexpr const char* EXTRA_GAIN_DROP_KEY = "SkillExtraGain";
  static constexpr float EXTRA_GAIN_FIRST_DELAY = 0.3f;
  static constexpr float EXTRA_GAIN_NEXT_DELAY = 0.7f;

  // Template settings: "isSafeHouseStorage"; "ChestItemCellRenderPrefab",
  // "BagItemCellRenderPrefab" (template resource paths); "chestPanelListRootGo",
  // "bagPanelListRootGo", "bagWeightTF", "pickAllBtn", "saveAllBtn" (paths;
  // the save-all button may be left out).
  bool isSafeHouseStorage = false;
  std::shared_ptr<eng::Prefab> ChestItemCellRenderPrefab;
  eng::Handle<eng::Transform> chestPanelListRootGo;
  std::shared_ptr<eng::Prefab> BagItemCellRenderPrefab;
  eng::Handle<eng::Transform> bagPanelListRootGo;
  eng::Handle<eng::Text> bagWeightTF;
  eng::Handle<eng::Button> pickAllBtn;
  eng::Handle<eng::Button> saveAllBtn;

  // The container shown (kept from the last show).
  std::shared_ptr<ChestVo> chestVo;

  void Initialize() override;
  void OnShow() override;
  void OnShow(const std::any& a1) override;
  void OnHide() override;

  void RefreshAllBtn();
  void OnClickPickUpAllBtn();
  void OnClickSaveAllBtn();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void Listen();
  void PayExtraGain();

  bool mIsListening = false;
};
