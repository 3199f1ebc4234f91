/*
 * Shows one item's picture and count, and remembers the item id so that a later tap can open the
 * info dialog for it.
 */
#include "game/ui/dialogs/TreasureBoxIcon.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

#include <memory>

void TreasureBoxIcon::Refresh(const std::string& _metaID, int _num) {
  mMetaID = _metaID;
  if (eng::Image* image = icon.get()) {
    image->SetSpritePath("Img/Item/" + _metaID);
    // Comes after the path is set, since the native size is that of the sprite now shown.
    image->SetNativeSize();
  }
  ShopUi::SetText(numTF, "x" + std::to_string(_num));
}

void TreasureBoxIcon::OnClickItemIcon() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    // The icon knows only the id, so the record argument is an empty pointer.
    dialogs->PopDialog(DialogConfig::PREFAB_ITEM_INFO_DIALOG, mMetaID, std::shared_ptr<ItemVo>());
  }
}

void TreasureBoxIcon::ReadFields(const eng::PrefabFields& fields) {
  icon = ShopUi::ImageField(fields, "icon");
  numTF = ShopUi::TextField(fields, "numTF");
  DialogUtils::BindButton(gameObject().GetComponent<eng::Button>(), *this, &TreasureBoxIcon::OnClickItemIcon);
}
