/*
 * Plays a dialogue line by line between two portraits, moving on with each accepted tap. OnShow
 * loads the dialogue and resets the position, RefreshMsg draws the line at mTalkIndex, and
 * OnTapOnScreen advances it until the lines run out, then runs the optional finish action and
 * closes. A dialogue that is missing or empty takes another path: OnShow sets a flag and Update
 * does the closing.
 */
#include "game/ui/dialogs/GameTalkDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaDialogue.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/TalkUiUtils.h"

#include <functional>
#include <string>

namespace {

constexpr const char* WHO = "GameTalkDialog";

bool ReadFlag(const std::any& arg) {
  if (const bool* flag = std::any_cast<bool>(&arg)) return *flag;
  eng::Log::Error("GameTalkDialog: the second show argument is not a bool; the finish action will not run");
  return false;
}

}  // namespace

void GameTalkDialog::OnShow(const std::any& a1, const std::any& a2) {
  const std::string id = DialogUtils::ReadText(a1, WHO);
  mMeta = MetaDialogueConfig::instance().GetMetaDialogueByID(id);
  mIsRunFinishAction = ReadFlag(a2);
  mTalkIndex = 0;
  // The gap between taps counts from the showing too, so a quick tap left over from opening the
  // dialog does not skip the first line.
  mLaskTapTime = eng::Time::realtimeSinceStartup();
  mIsCloseOnNextFrame = false;

  const GameVo* game = VoManger::instance().gameVo.get();
  // Without a game record the portrait falls back to character 0, "HeadIcon_Player0".
  const int hero = game != nullptr ? game->playerCharacterType : 0;
  TalkUiUtils::ShowSprite(leftIcon.get(), "Img/Npc/HeadIcon_Player" + std::to_string(hero), false);
  TalkUiUtils::ShowSprite(rightIcon.get(), "Img/Npc/HeadIcon_" + (mMeta ? mMeta->rightAvatarIcon : std::string()),
                          false);
  if (mMeta == nullptr || mMeta->queueList.empty()) {
    // Nothing to say: the dialog goes again as soon as its showing is over.
    if (mMeta != nullptr) eng::Log::Warning("GameTalkDialog: dialogue " + id + " has no lines");
    TalkUiUtils::SetText(msgTF.get(), "");
    mIsCloseOnNextFrame = true;
    return;
  }
  RefreshMsg();
}

void GameTalkDialog::RefreshMsg() {
  if (mMeta == nullptr || mTalkIndex < 0 || mTalkIndex >= static_cast<int>(mMeta->queueList.size())) return;
  const auto& line = mMeta->queueList[static_cast<std::size_t>(mTalkIndex)];
  // Any side other than "l" counts as the right one; the speaker is drawn in white and the
  // listener in grayColor.
  const bool leftTalks = line.side == "l";
  if (eng::Image* left = leftIcon.get()) left->SetColor(leftTalks ? eng::Color::white() : grayColor);
  if (eng::Image* right = rightIcon.get()) right->SetColor(leftTalks ? grayColor : eng::Color::white());
  TalkUiUtils::SetText(msgTF.get(), TalkUiUtils::I18N(line.msg));
}

void GameTalkDialog::OnTapOnScreen() {
  if (mMeta == nullptr || mIsCloseOnNextFrame) return;
  const double now = eng::Time::realtimeSinceStartup();
  // Real time is used, so the gap does not depend on game time. A rejected tap leaves mLaskTapTime
  // alone, so rapid tapping cannot keep pushing the next line back.
  if (now - mLaskTapTime <= TAP_GAP) return;
  mLaskTapTime = now;
  ++mTalkIndex;
  // With 3 lines, the first two accepted taps show indexes 1 and 2; the third makes the index 3
  // and ends the talk.
  if (mTalkIndex < static_cast<int>(mMeta->queueList.size())) {
    RefreshMsg();
    return;
  }
  if (mIsRunFinishAction && !mMeta->finishAction.empty()) DoRunFinishAction();
  Close();
}

// An action name that matches neither constant does nothing, and the dialog still closes
// afterwards.
void GameTalkDialog::DoRunFinishAction() {
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (dialogs == nullptr) return;
  if (mMeta->finishAction == FINISH_ACTION_POP_MISSION_TRADE) {
    dialogs->PopDialog(DialogConfig::PREFAB_MISSION_TRADE_DIALOG, mMeta->finishActionArg);
  } else if (mMeta->finishAction == FINISH_ACTION_CONFIRM_FINAL_FIGHT) {
    // The type is spelled out because the dialog arguments travel in std::any:
    // DialogUtils::ReadAction accepts a std::function<void()> but not a bare lambda.
    const std::function<void()> confirm = [] { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::FINAL_FIGHT_START); };
    dialogs->PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, TalkUiUtils::I18N("Msg_Confrim_FinalFight"), confirm);
  }
}

void GameTalkDialog::Awake() { DialogUtils::BindButton(mTapArea.get(), *this, &GameTalkDialog::OnTapOnScreen); }

void GameTalkDialog::Update() {
  if (!mIsCloseOnNextFrame) return;
  // Cleared before closing, so that one request leads to one Close.
  mIsCloseOnNextFrame = false;
  Close();
}

void GameTalkDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("leftIcon")) leftIcon = fields.FindComponent<eng::Image>("leftIcon", "Image");
  if (fields.Has("rightIcon")) rightIcon = fields.FindComponent<eng::Image>("rightIcon", "Image");
  if (fields.Has("msgTF")) msgTF = fields.FindComponent<eng::Text>("msgTF", "Text");
  if (fields.Has("tapArea")) mTapArea = fields.FindComponent<eng::Button>("tapArea", "Button");
  // The present colour is passed as the fallback, so a template without this field keeps it.
  grayColor = fields.GetColor("grayColor", grayColor);
}
