#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/framework/QFDialogBasic.h"

#include <string>

namespace eng {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
}  // namespace eng
class QFTextField;

// "GameLoseDialog": the end of a life. It shows the days survived and what
// giving up would bring, saves the run as lost, and offers one rebirth (free,
// for a rewarded video, or for diamonds once the server took them) or giving
// up. While a paid rebirth or a give-up waits for the server, the buttons do
// nothing more, so each is asked for once.
//
// Its two panels stand for the template's two animation states: the lose
// panel ("showLoseInfo": the reward preview) and the share panel
// ("showShareInfo": nickname and leaderboard switch).
class GameLoseDialog : public QFDialogBasic {
 public:
  static constexpr int REBORN_TYPE_FREE = 1;
  static constexpr int REBORN_TYPE_AD = 2;
  static constexpr int REBORN_TYPE_DIAMOND = 3;
  static constexpr const char* TRIGGER_SHOW_LOSE_INFO = "showLoseInfo";
  static constexpr const char* TRIGGER_SHOW_SHARE_INFO = "showShareInfo";
  static constexpr const char* LOSE_INFO_PANEL = "LoseInfoPanel";
  static constexpr const char* SHARE_INFO_PANEL = "ShareInfoPanel";
  static constexpr const char* CHANGE_NAME_TIPS = "ShareInfoPanel/TopDeco/ChangeNameTips";
  static constexpr const char* NUM_FONT = "NumFont";
  static constexpr const char* NUM_FONT_FOLDER = "Img/NumFont";
  static constexpr const char* SHOP_DIAMOND_TAB = "zuanshi";

  // Template settings.
  eng::Handle<eng::Button> rebornBtn;
  eng::Handle<eng::Text> rebornBtnDescTF;
  eng::Handle<QFTextField> rebornCostTF;
  eng::Handle<eng::GameObject> diamondIcon;
  eng::Handle<eng::GameObject> videoIcon;
  eng::Handle<eng::Text> survivalDayTF;
  eng::Handle<eng::GameObject> haveBoxRootGo;
  eng::Handle<eng::GameObject> noBoxMsgTF;
  eng::Handle<eng::GameObject> haveCoinsRootGo;
  eng::Handle<QFTextField> boxNumTF;
  eng::Handle<eng::Text> coinsNumTF;
  eng::Handle<eng::InputField> playerNameTF;
  eng::Handle<eng::Toggle> isSendToLeaderboard;
  eng::Handle<eng::Button> shareBtn;

  int rebornType = REBORN_TYPE_DIAMOND;

  // The rebirth this run is offered now.
  static int GetRebornType();
  // The rich text of the days, hours and minutes survived, in NumFont sprites.
  static std::string SurvivalTimeText(int day, int hour, int minute, const std::string& language);

  void Initialize() override;
  void OnShow() override;

  void OnClickRebornBtn();
  void OnClickRestarBtn();
  void OnClickSwitchShareInfoBtn();

  // The panel shown: TRIGGER_SHOW_LOSE_INFO or TRIGGER_SHOW_SHARE_INFO.
  const std::string& shownPanel() const { return mShownPanel; }

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void RefreshRebornType();
  void RefreshRebornBtn();
  void RefreshReward();
  void RefreshSurvivalTime();
  // One line in the log of what the dialog shows.
  void LogShown() const;
  void SetTrigger(const std::string& trigger);
  void OnConfirmDiamondReborn(int price);
  void RebornAndClose();

  std::string mShownPanel;
  eng::Vector2 mDescAnchorMin{0.0f, 0.0f};  // the template's, for a label over an icon or price
  bool mIsWaitingServer = false;  // a paid rebirth or the end of the run is under way
  eng::Handle<eng::Button> mRestartBtn;
  eng::Handle<eng::Button> mSwitchShareInfoBtn;
};
