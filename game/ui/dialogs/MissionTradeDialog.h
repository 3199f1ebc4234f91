#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <string>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class MetaMissionItem;

// "MissionTradeDialog": hands over bag items to an NPC for a mission item.
// Shown with the mission item id. The trade button works only with enough
// of the wanted item in its first bag stack; trading takes them, records the
// mission item and announces it with its fly-away. The mission item never
// enters the bag. An id the table lacks shows no trade.
class MissionTradeDialog : public QFDialogBasic {
 public:
  // Template settings: "bagItemIcon", "missionItemIcon", "numTF", "tradeBtn",
  // "checkItemInfoBtn".
  eng::Handle<eng::Image> bagItemIcon;
  eng::Handle<eng::Image> missionItemIcon;
  eng::Handle<eng::Text> numTF;
  eng::Handle<eng::Button> tradeBtn;

  void OnShow(const std::any& a1) override;
  void OnClickTradeBtn();
  void OnClickCheckItemInfo();

  // "have/need", the count in red when short.
  static std::string NumText(int have, int need);

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  std::string mMissionID;
  const MetaMissionItem* mMeta = nullptr;
  eng::Handle<eng::Button> mCheckItemInfoBtn;
};
