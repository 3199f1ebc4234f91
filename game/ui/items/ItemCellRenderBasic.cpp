/*
 * Draws an item cell from its public fields and works out the wear cover. A tap runs from the
 * button through OnClick to the virtual OnClickCellRender, and ReadFields ends with
 * ReadCellFields, so subclasses extend both without rebinding or rereading.
 */
#include "game/ui/items/ItemCellRenderBasic.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/items/ItemIcon.h"

void ItemCellRenderBasic::Refresh() {
  ItemIcon::DisplayAsInventoryIcon(icon.get(), metaID, num);
  if (eng::GameObject* marker = wearIcon.get()) marker->SetActive(isWear);
  ShowWear(durableCover.get(), metaID, durability);
}

float ItemCellRenderBasic::WornFill(const std::string& metaID, int durability) {
  const MetaItem* meta = MetaItemConfig::instance().GetMetaItemByID(metaID);
  if (!meta || !meta->isHaveDurability()) return -1.0f;
  // Guards the division; 0 still shows the cover, but unfilled.
  if (meta->durability <= 0) return 0.0f;
  // 25 left of 100 gives 0.75. A durability above the full value turns negative, as 120 of 100
  // gives -0.2, and ShowWear then hides the cover.
  return 1.0f - static_cast<float>(durability) / static_cast<float>(meta->durability);
}

void ItemCellRenderBasic::ShowWear(eng::Image* cover, const std::string& metaID, int durability) {
  if (!cover) return;
  const float fill = WornFill(metaID, durability);
  cover->gameObject().SetActive(fill >= 0.0f);
  if (fill >= 0.0f) cover->SetFillAmount(fill);
}

void ItemCellRenderBasic::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("icon")) icon = fields.FindComponent<ItemIcon>("icon", "ItemIcon");
  if (fields.Has("wearIcon")) wearIcon = fields.FindObject("wearIcon");
  if (fields.Has("durableCover")) durableCover = fields.FindComponent<eng::Image>("durableCover", "Image");
  ReadCellFields(fields);
}

void ItemCellRenderBasic::Awake() {
  DialogUtils::BindButton(gameObject().GetComponent<eng::Button>(), *this, &ItemCellRenderBasic::OnClick);
}
