/*
 * Shows an item picture by id and opens the info dialog for it on a tap. Refresh stores the id
 * that the tap handler reads. isClickShowInfo must be set before Awake, which decides there once
 * whether the button is bound.
 */
#include "game/ui/items/ItemDisplayIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/items/ItemIcon.h"

#include <memory>

void ItemDisplayIcon::Refresh(const std::string& id) {
  // Stored before the empty test, so a hidden widget holds no old id and its tap handler returns
  // early.
  mCurrentItemID = id;
  if (id.empty()) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (eng::Image* image = Icon.get()) {
    image->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>(ItemIcon::ICON_PATH + id));
    image->SetNativeSize();
  }
}

void ItemDisplayIcon::OnClickPopCanNotUseItemInfoDialog() {
  if (mCurrentItemID.empty()) return;
  if (QFDialogManger* manager = QFDialogManger::instance()) {
    // The dialog gets the id and an empty record pointer, as this widget has no item record.
    manager->PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, mCurrentItemID, std::shared_ptr<ItemVo>());
  }
}

void ItemDisplayIcon::ReadFields(const eng::PrefabFields& fields) {
  isClickShowInfo = fields.GetBool("isClickShowInfo", isClickShowInfo);
  if (fields.Has("Icon")) Icon = fields.FindComponent<eng::Image>("Icon", "Image");
}

void ItemDisplayIcon::Awake() {
  if (!isClickShowInfo) return;
  DialogUtils::BindButton(gameObject().GetComponent<eng::Button>(), *this,
                          &ItemDisplayIcon::OnClickPopCanNotUseItemInfoDialog);
}
