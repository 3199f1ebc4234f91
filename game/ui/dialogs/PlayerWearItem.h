#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class Image;
}
class ItemIcon;
class ItemVo;

// One slot icon of the bag dialog: hat, shirt, bag, a weapon or a quick-use
// slot. Redraws from the player record every frame; a tap (the Button on the
// same object) opens the slot's candidates in the bag dialog above it.
class PlayerWearItem : public eng::Component {
 public:
  // Template settings: "weraType" (MetaItem::ITEM_WEAR_TYPE), "index" (in
  // its slot array), "durableCover" (optional).
  int weraType = -1;
  int index = 0;
  eng::Handle<eng::Image> durableCover;

  // The record in the slot; null for an empty slot or an unknown type.
  std::shared_ptr<ItemVo> GetItemVo() const;
  void Redraw();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { Redraw(); }

 private:
  void OnClick();

  eng::Handle<ItemIcon> mIcon;
};
