/*
 * Finds the player record that one bag slot stands for and paints it: weraType picks an array in
 * PlayerVo, index the place in it. The lookup runs anew for each redraw, so the slot holds no
 * record of its own and a change of equipment shows at the next update. A tap climbs the parents
 * and hands this slot to the bag dialog.
 */
#include "game/ui/dialogs/PlayerWearItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/PlayerBagDialog.h"
#include "game/ui/items/ItemCellRenderBasic.h"
#include "game/ui/items/ItemIcon.h"

namespace {

template <std::size_t N>
std::shared_ptr<ItemVo> At(const std::array<std::shared_ptr<ItemVo>, N>& slots, int index) {
  // With N = 3, an index of 3 or -1 gives null instead of reading outside the array, so a bad
  // template index looks like an empty slot.
  if (index < 0 || index >= static_cast<int>(N)) return nullptr;
  return slots[static_cast<std::size_t>(index)];
}

}  // namespace

std::shared_ptr<ItemVo> PlayerWearItem::GetItemVo() const {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  if (!player) return nullptr;
  using WT = MetaItem::ITEM_WEAR_TYPE;
  switch (static_cast<WT>(weraType)) {
    // These three types share equipmentList; here index alone tells them apart.
    case WT::EQUIPMENT_HAT:
    case WT::EQUIPMENT_SHIRT:
    case WT::EQUIPMENT_BAG: return At(player->equipmentList, index);
    case WT::WEAPON: return At(player->weaponList, index);
    case WT::USEABLE: return At(player->useableItemList, index);
    default: return nullptr;
  }
}

void PlayerWearItem::Redraw() {
  // Redraw is public and may be called before Start has cached the icon.
  if (!mIcon) mIcon = gameObject().GetComponent<ItemIcon>();
  const std::shared_ptr<ItemVo> vo = GetItemVo();
  using WT = MetaItem::ITEM_WEAR_TYPE;
  const std::string id = vo ? vo->metaID : std::string();
  switch (static_cast<WT>(weraType)) {
    case WT::WEAPON: ItemIcon::DisplayAsWeaponIcon(mIcon.get(), id); break;
    case WT::USEABLE: ItemIcon::DisplayAsUseableIcon(mIcon.get(), vo); break;
    default: ItemIcon::DisplayAsEquipmentIcon(mIcon.get(), id); break;
  }
  if (eng::Image* cover = durableCover.get()) {
    if (vo) {
      ItemCellRenderBasic::ShowWear(cover, vo->metaID, vo->durability);
    } else {
      // Without this, an emptied slot would keep the wear display of the item it held before.
      cover->gameObject().SetActive(false);
    }
  }
}

void PlayerWearItem::ReadFields(const eng::PrefabFields& fields) {
  weraType = fields.GetInt("weraType", weraType);
  index = fields.GetInt("index", index);
  if (fields.Has("durableCover")) durableCover = fields.FindComponent<eng::Image>("durableCover", "Image");
}

void PlayerWearItem::Awake() {
  DialogUtils::BindButton(gameObject().GetComponent<eng::Button>(), *this, &PlayerWearItem::OnClick);
}

void PlayerWearItem::Start() {
  mIcon = gameObject().GetComponent<ItemIcon>();
  Redraw();
}

void PlayerWearItem::OnClick() {
  for (eng::Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* dialog = t->gameObject().GetComponent<PlayerBagDialog>()) {
      dialog->OnClickWearItemIcon(this);
      return;
    }
  }
}
