#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class MetaShopItem;

// One blueprint of the shop: the recipe it unlocks, its price in the row's
// currency and whether the account holds it already (unlock mark, no buy
// button).
class ShopTuZhiCellRender : public eng::Component {
 public:
  // Template settings: "metaID" (shop row id), "lockIcon", "unlockIcon"
  // (paths of objects), "nameTF", "descTF", "diamonNumPriceTF",
  // "coinsNumPriceTF" (texts), "diamondBuyBtn", "coinsBuyBtn" (buttons).
  std::string metaID;
  eng::Handle<eng::GameObject> lockIcon;
  eng::Handle<eng::GameObject> unlockIcon;
  eng::Handle<eng::Text> nameTF;
  eng::Handle<eng::Text> descTF;
  eng::Handle<eng::Text> diamonNumPriceTF;
  eng::Handle<eng::Text> coinsNumPriceTF;
  eng::Handle<eng::Button> diamondBuyBtn;
  eng::Handle<eng::Button> coinsBuyBtn;

  void RefreshLockStatus();
  void OnClickBuyBtn();
  bool IsUnlocked() const;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  const MetaShopItem* mShopMeta = nullptr;
  eng::Handle<eng::Button> mDisplayBuyBtn;
  bool mListening = false;
};
