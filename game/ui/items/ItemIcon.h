#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class ItemVo;
class QFTextField;

// An item picture with a count label and a plus sign for an empty slot. The
// Display* modes take the icon first and do nothing for a null icon. A tap
// (the Button on the same object, with isClickShowInfo) explains the item.
class ItemIcon : public eng::Component {
 public:
  static constexpr const char* ICON_PATH = "Img/Item/";

  // Template settings: "icon" (the picture), "label" (a QFTextField),
  // "symbolPlus" (shown for an empty slot), "bg" (the frame),
  // "isClickShowInfo" (a tap on the object's Button explains the item).
  bool isClickShowInfo = false;
  eng::Handle<eng::Image> icon;
  eng::Handle<QFTextField> label;
  eng::Handle<eng::GameObject> symbolPlus;
  eng::Handle<eng::Image> bg;

  // Loads "Img/Item/" + id when id is set and differs from the one shown;
  // shows the picture in every case (an empty id keeps the old picture).
  void SetIconByMetaID(const std::string& id);
  void SetItemNum(int num);
  // "have/need", have in red while it is below need.
  void SetItemNumWithCostForamt(int have, int need);

  static void DisplayAsInventoryIcon(ItemIcon* target, const std::string& id, int num);
  // Picture without a count; an empty id hides the picture and shows the plus sign.
  static void DisplayAsEquipmentIcon(ItemIcon* target, const std::string& id);
  static void DisplayAsWeaponIcon(ItemIcon* target, const std::string& id);
  // Picture and count of the record; null hides both and shows the plus sign.
  static void DisplayAsUseableIcon(ItemIcon* target, const std::shared_ptr<ItemVo>& vo);
  static void DisplayAsItemCostIcon(ItemIcon* target, const std::string& id, int have, int need);

  // Opens "ItemInfoDialog" with the id last shown (empty slots keep it).
  void OnClickPopCanNotUseItemInfoDialog();

  const std::string& currentItemID() const { return mCurrentItemID; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  void ShowLabel(bool shown);
  void ShowPlus(bool shown);
  void ShowIcon(bool shown);

  std::string mCurrentItemID;
};
