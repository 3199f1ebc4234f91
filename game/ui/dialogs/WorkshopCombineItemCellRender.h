#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/dialogs/WorkshopCostDisplay.h"

#include <string>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class ItemIcon;
class MetaItem;
class QFDialogBasic;

// One recipe of a crafting workshop: product, time, costs and the make
// button; or the level lock, or the blueprint lock with its buy button. A
// press covers the button for 2 real seconds with touches blocked ("m7"
// to "m8") and the dialog kept open, then asks for the craft ("m60").
//
// Template fields: "combineResultIcon", "combineTimeTF", "itemCostIconArray"
// (ItemIcon paths), "energyCostTF", "madeBtn", "cdCoverImg", "normalGroup",
// "lockedTF", "diamondLockGroup", "goShopBtn".
class WorkshopCombineItemCellRender : public eng::Component {
 public:
  static constexpr float MAKE_COVER_SECONDS = 2.0f;
  // The blueprint given by the daily reward rather than sold in the shop.
  static constexpr const char* DAILY_REWARD_BLUEPRINT = "Item4015";

  eng::Handle<ItemIcon> combineResultIcon;
  eng::Handle<eng::Text> combineTimeTF;
  WorkshopCostDisplay::IconArray itemCostIconArray;
  eng::Handle<eng::Text> energyCostTF;
  eng::Handle<eng::Button> madeBtn;
  eng::Handle<eng::Image> cdCoverImg;
  eng::Handle<eng::GameObject> normalGroup;
  eng::Handle<eng::Text> lockedTF;
  eng::Handle<eng::GameObject> diamondLockGroup;
  eng::Handle<eng::Button> goShopBtn;

  void Refresh(const std::string& productId);
  void OnClickMadeBtn();
  void OnClickGoShopBtn();

  const MetaItem* GetCurrentMeta() const { return mCurrentMeta; }
  bool isMaking() const { return mIsMaking; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  void OnMakeCoverEnd();

  const MetaItem* mCurrentMeta = nullptr;
  std::string mProductId;
  std::string mMakingProductId;
  eng::Handle<QFDialogBasic> mLockedDialog;
  bool mIsMaking = false;
};
