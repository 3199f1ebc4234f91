#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

// "PromoteShopDialog": the day-2 and day-3 offer of a player's first run.
// Its button opens the shop on the supplies tab.
class PromoteShopDialog : public QFDialogBasic {
 public:
  static constexpr const char* SHOP_ITEM_DAY_TWO = "ShopItem002";
  static constexpr const char* SHOP_ITEM_DAY_THREE = "ShopItem003";

  // Template settings: "dayTwoSp", "dayThreeSp" (sprite paths), "icon"
  // (image), "titleTF", "sellInfoTF", "descTF" (texts), "goBtn" (button).
  std::string dayTwoSp;
  std::string dayThreeSp;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> titleTF;
  eng::Handle<eng::Text> sellInfoTF;
  eng::Handle<eng::Text> descTF;

  void OnShow() override;
  void OnClickGoBtn();

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
