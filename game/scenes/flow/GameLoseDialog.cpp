/*
 * Runs the choice between rebirth and giving up after a death. OnShow works out the kind of
 * rebirth, fills the labels from the current records and saves the run as lost. A click then leads
 * to one of two broadcasts, both answered by GamePlayerDiedHandler: rebirth in the safe house, or
 * game over. The flag mIsWaitingServer is shared by all these paths; it is set when one of them
 * commits and cleared by the next OnShow. Callbacks that may outlive the dialog hold a handle and
 * check it before use.
 */
#include "game/scenes/flow/GameLoseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSpriteAsset.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/NetworkGameLeaderBoardLogic.h"
#include "game/net/NetworkServerVerify.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/scenes/objects/SoundManger.h"

#include <fmt/format.h>

#include <functional>

namespace {

constexpr const char* DEFAULT_NAME_KEY = "Leaderboard_DefaultName";

// Template fields are optional, so an empty handle is skipped here and callers need no check of
// their own.
void SetActive(const eng::Handle<eng::GameObject>& object, bool active) {
  if (eng::GameObject* go = object.get()) go->SetActive(active);
}

// Connects a button to a member function through a handle to the owner, so a click after the owner
// is gone is dropped. A button the template lacks is ignored.
template <class T>
void Bind(eng::Button* button, T& owner, void (T::*handler)()) {
  if (!button) return;
  eng::Handle<T> self(&owner);
  button->onClick.AddListener([self, handler] {
    if (T* target = self.get()) (target->*handler)();
  });
}

// Replaces the first occurrence only; a text without the key comes back unchanged.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
  const auto at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

}  // namespace

// The first rebirth of a run costs a video if one is available, otherwise nothing up to and
// including day FREE_REBORN_DAY_TIME, otherwise diamonds. With rebornTime at 1 or more the price
// is diamonds, whatever the day, except for the one configured display id, which gets the video
// while there is one.
int GameLoseDialog::GetRebornType() {
  const VoManger& vo = VoManger::instance();
  const bool hasVideo = GameRunServices::Get().isHaveAD && GameRunServices::Get().isHaveAD();
  if (vo.gameVo->rebornTime == 0) {
    if (hasVideo) return REBORN_TYPE_AD;
    if (vo.gameVo->date.day <= GlobalConfig::FREE_REBORN_DAY_TIME) return REBORN_TYPE_FREE;
  }
  const std::string gm = GlobalConfig::GM_DISPLAY_ID();
  // An empty configured id must not match a player whose display id is empty too.
  if (hasVideo && !gm.empty() && vo.appVo->playerDisplayID == gm) return REBORN_TYPE_AD;
  return REBORN_TYPE_DIAMOND;
}

// Writes one sprite tag per digit, then a unit sprite picked by language. Day 12, hour 3, minute 5
// in "en" gives index 1, index 2, day_en, index 3, hour_en, index 5, min_en. Nothing is padded,
// and a zero still shows as 0 with its unit. The numbers must not be negative, as a minus sign
// would be taken for a digit.
std::string GameLoseDialog::SurvivalTimeText(int day, int hour, int minute, const std::string& language) {
  std::string text;
  const std::pair<int, const char*> parts[] = {{day, "day_"}, {hour, "hour_"}, {minute, "min_"}};
  for (const auto& [value, unit] : parts) {
    for (char digit : std::to_string(value)) text += fmt::format("<sprite=\"{}\" index={}>", NUM_FONT, digit);
    text += fmt::format("<sprite=\"{}\" name=\"{}{}\">", NUM_FONT, unit, language);
  }
  return text;
}

void GameLoseDialog::Initialize() {
  // Must be read before the first show, because RefreshRebornBtn overwrites the label's anchor and
  // later shows start again from this value.
  if (eng::Text* desc = rebornBtnDescTF.get()) mDescAnchorMin = eng::RectTransform::Of(desc->gameObject()).anchorMin();
  auto& ui = eng::Runtime::instance().GetSystem<eng::UISystem>();
  if (!ui.FindSpriteAsset(NUM_FONT)) ui.AddSpriteAsset(eng::TextSpriteAsset::FromFolder(NUM_FONT, NUM_FONT_FOLDER));
  Bind(rebornBtn.get(), *this, &GameLoseDialog::OnClickRebornBtn);
  Bind(mRestartBtn.get(), *this, &GameLoseDialog::OnClickRestarBtn);
  Bind(mSwitchShareInfoBtn.get(), *this, &GameLoseDialog::OnClickSwitchShareInfoBtn);
}

void GameLoseDialog::OnShow() {
  // Releases the lock left by an earlier show; without this a dialog shown again would ignore its
  // buttons.
  mIsWaitingServer = false;
  if (SoundManger* sound = SoundManger::instance()) {
    sound->SwitchBgMusic(SoundManger::BG::NONE);
    sound->PlayFX(SoundManger::FX::GUI_PlayerLose);
  }
  // Comes first because the button and the log line both read rebornType.
  RefreshRebornType();
  RefreshRebornBtn();
  RefreshReward();
  RefreshSurvivalTime();
  SetTrigger(TRIGGER_SHOW_LOSE_INFO);
  LogShown();

  VoManger& vo = VoManger::instance();
  if (eng::InputField* name = playerNameTF.get()) {
    const std::string& nick = vo.appVo->playerNickName;
    name->SetTextWithoutNotify(nick.empty() ? QuillframeFacade::I18N().GetText(DEFAULT_NAME_KEY) : nick);
    // No renaming here.
    name->SetInteractable(false);
  }
  // The death handler cleared this flag in memory only; the save here puts it on record. A rebirth
  // sets it again and saves once more.
  vo.gameVo->isValidData = false;
  vo.Save();

  // This dialog offers no sharing.
  if (eng::Button* share = shareBtn.get()) share->gameObject().SetActive(false);
  if (eng::Transform* tips = transform().Find(CHANGE_NAME_TIPS)) tips->gameObject().SetActive(false);
}

void GameLoseDialog::RefreshRebornType() { rebornType = GetRebornType(); }

// Hides both icons and the price before turning on what the current type needs, so nothing stays
// visible from an earlier show with another type.
void GameLoseDialog::RefreshRebornBtn() {
  if (eng::Button* button = rebornBtn.get()) button->SetInteractable(true);
  SetActive(videoIcon, false);
  SetActive(diamondIcon, false);
  if (QFTextField* cost = rebornCostTF.get()) cost->gameObject().SetActive(false);
  std::string key;
  switch (rebornType) {
    case REBORN_TYPE_FREE: key = "Dialog_Lose_13"; break;
    case REBORN_TYPE_AD:
      key = "Dialog_Lose_12";
      SetActive(videoIcon, true);
      break;
    default:
      key = "Dialog_Lose_14";
      SetActive(diamondIcon, true);
      if (QFTextField* cost = rebornCostTF.get()) {
        cost->gameObject().SetActive(true);
        cost->SetText("X " + std::to_string(GameLogicUtils::GetGameRebornDiamondCostNum()));
      }
      break;
  }
  if (eng::Text* desc = rebornBtnDescTF.get()) {
    desc->SetText(QuillframeFacade::I18N().GetText(key));
    // Over an icon or a price the label takes the button's upper part; alone, all of it.
    eng::Vector2 anchor = mDescAnchorMin;
    // Moves the label's lower edge to the bottom of the button. Only the local copy changes, so a
    // later video or diamond offer gets the template's height back.
    if (rebornType == REBORN_TYPE_FREE) anchor.y = 0.0f;
    eng::RectTransform::Of(desc->gameObject()).SetAnchorMin(anchor);
  }
}

// Coins take precedence: with coins above 0 the boxes count as 0. For amounts of 0 or more,
// exactly one of the three blocks is visible: 50 coins show the coin block, 0 coins and 2 boxes
// the box block, 0 and 0 the message.
void GameLoseDialog::RefreshReward() {
  const int day = VoManger::instance().gameVo->date.day;
  const int coins = GameLogicUtils::GetGameFinishGainCoinsNum(day);
  const int boxes = coins > 0 ? 0 : GameLogicUtils::GetGainRewardBoxNum(day);
  SetActive(haveCoinsRootGo, coins > 0);
  SetActive(haveBoxRootGo, coins == 0 && boxes > 0);
  SetActive(noBoxMsgTF, coins == 0 && boxes == 0);
  if (eng::Text* label = coinsNumTF.get(); label && coins > 0) label->SetText("X " + std::to_string(coins));
  if (QFTextField* label = boxNumTF.get(); label && boxes > 0) label->SetText("X " + std::to_string(boxes));
}

// Works the amounts out by the same rule as RefreshReward, so the two must be changed together.
void GameLoseDialog::LogShown() const {
  const GameDateTime& date = VoManger::instance().gameVo->date;
  const int coins = GameLogicUtils::GetGameFinishGainCoinsNum(date.day);
  const int boxes = coins > 0 ? 0 : GameLogicUtils::GetGainRewardBoxNum(date.day);
  std::string rebirth = "free";
  if (rebornType == REBORN_TYPE_AD) rebirth = "video";
  if (rebornType == REBORN_TYPE_DIAMOND) {
    rebirth = std::to_string(GameLogicUtils::GetGameRebornDiamondCostNum()) + " diamonds";
  }
  eng::Log::Info(fmt::format("[LOSE] day {} {:02}:{:02}, giving up brings {} coins and {} boxes, rebirth {}", date.day,
                             date.hour, date.min, coins, boxes, rebirth));
}

void GameLoseDialog::RefreshSurvivalTime() {
  if (eng::Text* label = survivalDayTF.get()) {
    const VoManger& vo = VoManger::instance();
    const GameDateTime& date = vo.gameVo->date;
    label->SetText(SurvivalTimeText(date.day, date.hour, date.min, vo.appVo->language()));
  }
}

// A free rebirth happens at once, a video one when the video reports a reward, and a diamond one
// after a confirmation and the server's answer.
void GameLoseDialog::OnClickRebornBtn() {
  if (mIsWaitingServer) return;
  switch (rebornType) {
    case REBORN_TYPE_FREE: RebornAndClose(); return;
    case REBORN_TYPE_AD: {
      eng::Handle<GameLoseDialog> self(this);
      // The lock is not set while the video plays, so the callback checks it itself: a rebirth or
      // give-up begun meanwhile wins. Without a reward nothing changes and the button can be used
      // again.
      GameFlowServices::PlayAD([self](bool isGainReward) {
        GameLoseDialog* dialog = self.get();
        if (!dialog || !isGainReward || dialog->mIsWaitingServer) return;
        SetActive(dialog->videoIcon, false);
        dialog->RebornAndClose();
      });
      return;
    }
    default: break;
  }
  const int price = GameLogicUtils::GetGameRebornDiamondCostNum();
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) return;
  // Having exactly the price is enough: at a price of 10, 9 diamonds open the shop and 10 open the
  // confirmation. The lock stays open, so the player can tap again after a purchase.
  if (VoManger::instance().appVo->diamond < price) {
    dialogs->PopDialog(DialogConfig::PREFAB_SHOP_DIALOG, true, std::string(SHOP_DIAMOND_TAB));
    return;
  }
  eng::Handle<GameLoseDialog> self(this);
  const std::string text =
      Replace(QuillframeFacade::I18N().GetText("Msg_ConfirmBuy_Reborn"), "{0}", std::to_string(price));
  // The price is captured, so the amount confirmed is the amount charged.
  dialogs->PopDialog(DialogConfig::PREFAB_DIAMOND_CONFIRM_DIALOG, text, std::function<void()>([self, price] {
                       if (GameLoseDialog* dialog = self.get()) dialog->OnConfirmDiamondReborn(price);
                     }));
}

void GameLoseDialog::OnConfirmDiamondReborn(int price) {
  // The confirmation is a separate dialog, so another path may have taken the lock since it was
  // opened.
  if (mIsWaitingServer) return;
  mIsWaitingServer = true;
  eng::Handle<GameLoseDialog> self(this);
  NetworkServerVerify::instance().OnReborn(price, [self, price] {
    // The diamonds go only once the server has answered, and before the rebirth is broadcast,
    // because the handler of that broadcast saves the records.
    VoManger::instance().appVo->diamond -= price;
    if (GameLoseDialog* dialog = self.get()) {
      dialog->RebornAndClose();
    } else {
      // The price is already paid, so the rebirth has to happen even if the dialog is gone.
      QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_REBORN_IN_SAFE_HOUSE);
    }
  });
  if (const auto& send = GameRunServices::Get().customEvent) {
    send("Reborn", {{"Day", std::to_string(VoManger::instance().gameVo->date.day)}});
  }
}

// The broadcast makes GamePlayerDiedHandler restore the player, save and load the main scene; the
// dialog closes after that call.
void GameLoseDialog::RebornAndClose() {
  mIsWaitingServer = true;  // one rebirth per show
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_REBORN_IN_SAFE_HOUSE);
  Close();
}

// Leaves the dialog open and locked: the change to the welcome scene comes from the game over
// handler, once the server has answered.
void GameLoseDialog::OnClickRestarBtn() {
  if (mIsWaitingServer) return;
  mIsWaitingServer = true;
  AppVo& app = *VoManger::instance().appVo;
  if (eng::InputField* name = playerNameTF.get()) {
    // An untouched default name is not stored, so the nickname stays empty and the default keeps
    // following the language.
    if (name->text() != QuillframeFacade::I18N().GetText(DEFAULT_NAME_KEY)) app.playerNickName = name->text();
  }
  if (eng::Toggle* toggle = isSendToLeaderboard.get(); toggle && toggle->isOn()) {
    NetworkGameLeaderBoardLogic::SendFinishTimeToLeaderboard(VoManger::instance().gameVo->date);
  }
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_GAME_OVER);
}

void GameLoseDialog::OnClickSwitchShareInfoBtn() { SetTrigger(TRIGGER_SHOW_SHARE_INFO); }

// Any trigger other than TRIGGER_SHOW_SHARE_INFO shows the lose panel, so exactly one of the two
// panels is active. The name is stored as given, for shownPanel.
void GameLoseDialog::SetTrigger(const std::string& trigger) {
  mShownPanel = trigger;
  const bool share = trigger == TRIGGER_SHOW_SHARE_INFO;
  if (eng::Transform* panel = transform().Find(LOSE_INFO_PANEL)) panel->gameObject().SetActive(!share);
  if (eng::Transform* panel = transform().Find(SHARE_INFO_PANEL)) panel->gameObject().SetActive(share);
}

// A field absent from the template leaves its handle as it was, which is why the other methods
// test each handle before use. The keys must match the names written in the template.
void GameLoseDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("rebornBtn")) rebornBtn = fields.FindComponent<eng::Button>("rebornBtn", "Button");
  if (fields.Has("rebornBtnDescTF")) rebornBtnDescTF = fields.FindComponent<eng::Text>("rebornBtnDescTF", "Text");
  if (fields.Has("rebornCostTF")) rebornCostTF = fields.FindComponent<QFTextField>("rebornCostTF", "QFTextField");
  if (fields.Has("diamondIcon")) diamondIcon = fields.FindObject("diamondIcon");
  if (fields.Has("videoIcon")) videoIcon = fields.FindObject("videoIcon");
  if (fields.Has("survivalDayTF")) survivalDayTF = fields.FindComponent<eng::Text>("survivalDayTF", "Text");
  if (fields.Has("haveBoxRootGo")) haveBoxRootGo = fields.FindObject("haveBoxRootGo");
  if (fields.Has("noBoxMsgTF")) noBoxMsgTF = fields.FindObject("noBoxMsgTF");
  if (fields.Has("haveCoinsRootGo")) haveCoinsRootGo = fields.FindObject("haveCoinsRootGo");
  if (fields.Has("boxNumTF")) boxNumTF = fields.FindComponent<QFTextField>("boxNumTF", "QFTextField");
  if (fields.Has("coinsNumTF")) coinsNumTF = fields.FindComponent<eng::Text>("coinsNumTF", "Text");
  if (fields.Has("playerNameTF")) playerNameTF = fields.FindComponent<eng::InputField>("playerNameTF", "InputField");
  if (fields.Has("isSendToLeaderboard")) {
    isSendToLeaderboard = fields.FindComponent<eng::Toggle>("isSendToLeaderboard", "Toggle");
  }
  if (fields.Has("shareBtn")) shareBtn = fields.FindComponent<eng::Button>("shareBtn", "Button");
  if (fields.Has("restartBtn")) mRestartBtn = fields.FindComponent<eng::Button>("restartBtn", "Button");
  if (fields.Has("switchShareInfoBtn")) {
    mSwitchShareInfoBtn = fields.FindComponent<eng::Button>("switchShareInfoBtn", "Button");
  }
}
