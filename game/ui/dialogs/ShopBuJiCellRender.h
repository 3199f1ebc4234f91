#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Button;
class Text;
}  // namespace eng
class MetaShopItem;

// One supply pack of the shop: what it holds, its price and how many of the
// run's limit are bought. The buy press asks (diamonds) or buys at once
// (coins); with too little of the currency it shows "Error_04" / "Error_05".
class ShopBuJiCellRender : public eng::Component {
 public:
  // Template settings: "metaID" (shop row id), "descTF", "buyPriceTF",
  // "numTF" (paths of texts), "buyBtn" (path of the button).
  std::string metaID;
  eng::Handle<eng::Text> descTF;
  eng::Handle<eng::Text> buyPriceTF;
  eng::Handle<eng::Text> numTF;
  eng::Handle<eng::Button> buyBtn;

  void Refresh();
  void OnClickBuyBtn();
  // The run's purchases of this row, 0 outside a run.
  int BoughtNum() const;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  const MetaShopItem* mShopMeta = nullptr;
  bool mListening = false;
};
