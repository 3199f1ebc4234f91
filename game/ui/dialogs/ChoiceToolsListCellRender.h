#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class MetaItem;

// One tool of the tool dialog: picture, name and description, the count in
// stock, and one of equip (stock left), demount (the selected slot holds
// it) or buy (with its price in coins or diamonds).
class ChoiceToolsListCellRender : public eng::Component {
 public:
  // Template settings: "descTF", "numTF", "buyPriceTF" (labels), "icon"
  // (image), "coinsIcon", "crashIcon" (price marks), "equipBtn",
  // "demountBtn", "buyBtn" (objects with a Button; the icon's own Button
  // explains the tool).
  eng::Handle<eng::Text> descTF;
  eng::Handle<eng::Text> numTF;
  eng::Handle<eng::Text> buyPriceTF;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::GameObject> coinsIcon;
  eng::Handle<eng::GameObject> crashIcon;
  eng::Handle<eng::GameObject> equipBtn;
  eng::Handle<eng::GameObject> demountBtn;
  eng::Handle<eng::GameObject> buyBtn;

  void Bind(const MetaItem& meta);
  void Refresh();
  int GetSortOder() const;
  const MetaItem* meta() const { return mCurrentMeta; }

  void OnClickItemIcon();
  void OnClickEquipBtn();
  void OnClickDemountBtn();
  void OnClickBuyBtn();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  const MetaItem* mCurrentMeta = nullptr;
};
