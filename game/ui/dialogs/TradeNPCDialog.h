#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <memory>

namespace eng {
class Button;
class Image;
class Prefab;
class Sprite;
class Text;
class Transform;
}  // namespace eng
class TradeDialogDTO;
class TradeListCp;
class TradeLogicCp;
class TradeNPCTalkCp;
class TradeSmallStuffCp;

// "TradeNPCDialog": trading with a friendly NPC, shown with its NPCActorVo.
// Four lists (NPC stock and offer, player bag and offer); a tap moves one
// unit between a stock and its offer, and nothing changes in the bag or the
// stock until the trade is confirmed. The dialog stays open after a trade
// and shows the new state.
class TradeNPCDialog : public QFDialogBasic {
 public:
  // Template settings: "CellRenderPrefab", the list roots "npcBagListRoot",
  // "npcTradeListRoot", "playerBagListRoot", "playerTradeListRoot", the texts
  // "bagNameTF", "relationshipTF", "weightTF", "npcTalkTF", the pictures
  // "npcIcon" and "tradeBg", the sprites "canTradeBg" and "canNotTradeBg"
  // (resource paths), the button "tradeBtn".
  std::shared_ptr<eng::Prefab> CellRenderPrefab;
  eng::Handle<eng::Transform> npcBagListRoot;
  eng::Handle<eng::Transform> npcTradeListRoot;
  eng::Handle<eng::Transform> playerBagListRoot;
  eng::Handle<eng::Transform> playerTradeListRoot;
  eng::Handle<eng::Text> bagNameTF;
  eng::Handle<eng::Text> relationshipTF;
  eng::Handle<eng::Text> weightTF;
  eng::Handle<eng::Text> npcTalkTF;
  eng::Handle<eng::Image> npcIcon;
  eng::Handle<eng::Button> tradeBtn;
  eng::Handle<eng::Image> tradeBg;
  std::shared_ptr<eng::Sprite> canTradeBg;
  std::shared_ptr<eng::Sprite> canNotTradeBg;

  TradeNPCDialog();
  ~TradeNPCDialog() override;

  void Initialize() override;
  void OnShow(const std::any& a1) override;
  void OnHide() override;
  void OnClickTradeBtn();

  TradeDialogDTO* dto() const { return mDTO.get(); }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  std::unique_ptr<TradeDialogDTO> mDTO;
  std::unique_ptr<TradeSmallStuffCp> mSmallStuffCp;
  std::unique_ptr<TradeLogicCp> mLogicCp;
  std::unique_ptr<TradeListCp> mListCps[4];
  std::unique_ptr<TradeNPCTalkCp> mTalkCp;
};
