#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class ItemIcon;
class ItemVo;
class PlayerWearItem;

// One candidate of the bag dialog's change-wear panel: picture, name and
// description, and an equip button (not worn) or a remove button (worn).
class PlayerWearableItemCellRender : public eng::Component {
 public:
  // Template settings: "icon" (ItemIcon), "descTF" (label), "equipmentBtn",
  // "demountBtn" (buttons), "durableCover" (optional image).
  eng::Handle<ItemIcon> icon;
  eng::Handle<eng::Text> descTF;
  eng::Handle<eng::Button> equipmentBtn;
  eng::Handle<eng::Button> demountBtn;
  eng::Handle<eng::Image> durableCover;

  void Refresh(const std::shared_ptr<ItemVo>& vo, PlayerWearItem* slot);
  // Broadcasts "m57" with (slot, this candidate).
  void ClickEquipmentBtn();
  // Broadcasts "m57" with (slot, none).
  void ClickDemounBtn();
  const std::shared_ptr<ItemVo>& GetItemVo() const { return mVo; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<ItemVo> mVo;
  eng::Handle<PlayerWearItem> mClickTarget;
};
