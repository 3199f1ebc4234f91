#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/dialogs/TradeNPCDialogConfig.h"

#include <memory>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class TradeItemData;
class TradeLogicCp;

// One cell of a trade list: up to one stack of an entry. An untradable cell
// (a stock item that needs a better relationship) is covered and shows
// nothing of the item; a tap on it only says so. A tap on a tradable cell
// moves one unit to the matching list.
//
// Template fields: "numTF", "icon", "durableCover" (filled picture),
// "noShowCover", "button".
class TradeItemCellRender : public eng::Component {
 public:
  std::shared_ptr<TradeItemData> data;
  bool isCanTrade = false;
  eng::Handle<eng::Text> numTF;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> durableCover;
  eng::Handle<eng::GameObject> noShowCover;

  // logicCp belongs to owner, the dialog; taps do nothing once it is gone.
  void Refresh(std::shared_ptr<TradeItemData> entry, bool canTrade, TradeLogicCp* logicCp,
               TradeNPCDialogConfig::TYPE kind, eng::Handle<eng::Component> owner);
  void OnClickCellRender();

  TradeNPCDialogConfig::TYPE listType() const { return mListType; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  TradeLogicCp* mLogicCp = nullptr;
  eng::Handle<eng::Component> mOwner;
  TradeNPCDialogConfig::TYPE mListType = TradeNPCDialogConfig::TYPE::NPC_BAG_ITEM;
  eng::Handle<eng::Button> mButton;
};
