/*
 * Fills the offer from the current game day: texts by key, contents from a shop row and the
 * picture from one of two sprite paths. It sells nothing itself; its button closes it and opens
 * the shop.
 */
#include "game/ui/dialogs/PromoteShopDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopDialog.h"
#include "game/ui/dialogs/ShopUi.h"

void PromoteShopDialog::OnShow() {
  const GameVo* game = VoManger::instance().gameVo.get();
  const int day = game ? game->date.day : 0;
  // The day becomes part of the text keys: day 2 reads "PromoteShopDialog_Title_2", and without a
  // game record the suffix is 0.
  const std::string d = std::to_string(day);
  ShopUi::SetText(titleTF, ShopUi::I18N("PromoteShopDialog_Title_" + d));
  ShopUi::SetText(descTF, ShopUi::I18N("PromoteShopDialog_Desc_" + d));
  // Day 2 is the only day tested; any other value takes the day-three row and sprite.
  const bool dayTwo = day == 2;
  std::string info;
  if (const MetaShopItem* row = ShopUi::ShopRow(dayTwo ? SHOP_ITEM_DAY_TWO : SHOP_ITEM_DAY_THREE, "PromoteShopDialog")) {
    for (const MetaCombineInfo& gain : row->gainItemList) {
      info += ShopUi::I18N(gain.metaID + "_Name") + " x " + std::to_string(gain.num) + "\n";
    }
  }
  // Set even when no row was found, which clears the contents left from an earlier show.
  ShopUi::SetText(sellInfoTF, info);
  if (eng::Image* image = icon.get()) {
    image->SetSpritePath(dayTwo ? dayTwoSp : dayThreeSp);
    // Must follow the sprite change, as the size is taken from the current sprite.
    image->SetNativeSize();
  }
}

void PromoteShopDialog::OnClickGoBtn() {
  Close();
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_SHOP_DIALOG, true, std::string(ShopDialog::TOGGLE_NAME_BU_JI));
  }
}

void PromoteShopDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  dayTwoSp = fields.GetString("dayTwoSp");
  dayThreeSp = fields.GetString("dayThreeSp");
  icon = ShopUi::ImageField(fields, "icon");
  titleTF = ShopUi::TextField(fields, "titleTF");
  sellInfoTF = ShopUi::TextField(fields, "sellInfoTF");
  descTF = ShopUi::TextField(fields, "descTF");
  DialogUtils::BindButton(ShopUi::ButtonField(fields, "goBtn").get(), *this, &PromoteShopDialog::OnClickGoBtn);
}
