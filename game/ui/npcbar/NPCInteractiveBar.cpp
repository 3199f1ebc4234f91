/*
 * Initialize binds the bar to one NPC record and hides it; Show decides whether talk is on offer
 * and starts listening for floor taps; Hide undoes both. The button handlers are attached in Awake
 * and each one hides the bar, either before or after opening its dialog. The talk button depends
 * on the player's talk history, which OnClickTalkBtn adds to, so the choice is made again on every
 * Show.
 */
#include "game/ui/npcbar/NPCInteractiveBar.h"

#include "engine/core/Transform.h"
#include "engine/input/TapReceiver.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/TalkUiUtils.h"

#include <functional>

void NPCInteractiveBar::Initialize(const std::shared_ptr<NPCActorVo>& vo) {
  mVo = vo;
  mMeta = vo ? MetaNpcConfig::instance().GetNpcInfo(vo->npcMetaID) : nullptr;
  eng::Transform* root = transform().Find("Root");
  mRoot = root != nullptr ? &root->gameObject() : nullptr;
  // Hides the root only, without touching the listener flag, because nothing is registered before
  // the first Show.
  TalkUiUtils::SetActive(mRoot.get(), false);
}

void NPCInteractiveBar::Show() {
  TalkUiUtils::SetActive(mRoot.get(), true);
  bool talk = false;
  // An NPC without a row (a configuration fault) offers attack and trade only.
  if (mMeta != nullptr && !mMeta->dialogueID.empty()) {
    const GameVo* game = VoManger::instance().gameVo.get();
    // A mission item id takes precedence: when it is set, the history is asked about that id and
    // the dialogue id is not looked at. Without a game record there is no history to ask, and talk
    // stays off.
    if (!mMeta->missionItemID.empty()) {
      talk = game != nullptr && !game->IsHaveTalkHistory(mMeta->missionItemID);
    } else if (mMeta->dialogueID == TALK_EVERY_TIME_DIALOGUE) {
      talk = true;
    } else {
      talk = game != nullptr && !game->IsHaveTalkHistory(mMeta->dialogueID);
    }
  }
  TalkUiUtils::SetActive(talkBtn.get(), talk);
  // Show may be called again while the bar is up; the flag keeps the handler from being registered
  // twice.
  if (!mIsListening) {
    mIsListening = true;
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_TAP_ON_FLOOR, this, &NPCInteractiveBar::OnTapOnFloor);
  }
}

void NPCInteractiveBar::Hide() {
  TalkUiUtils::SetActive(mRoot.get(), false);
  StopListening();
}

bool NPCInteractiveBar::IsShown() const { return mRoot && mRoot->activeSelf(); }

// The button's own active flag can stay true under a hidden root, so the root is tested as well.
bool NPCInteractiveBar::IsTalkShown() const { return IsShown() && talkBtn && talkBtn->activeSelf(); }

void NPCInteractiveBar::OnTapOnFloor(const eng::Vector2& point) {
  (void)point;
  Hide();
}

void NPCInteractiveBar::StopListening() {
  if (!mIsListening) return;
  mIsListening = false;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_TAP_ON_FLOOR, this, &NPCInteractiveBar::OnTapOnFloor);
}

void NPCInteractiveBar::OnClickAttackBtn() {
  Hide();
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (dialogs == nullptr) return;
  // The confirm action holds its own reference to the record, so it works without the bar, which
  // is hidden by then and may even be destroyed.
  const std::shared_ptr<NPCActorVo> vo = mVo;
  const std::function<void()> confirm = [vo] {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CONFIRM_TO_ATTACK_NPC, vo);
  };
  dialogs->PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, TalkUiUtils::I18N("Msg_AttackNPC"), confirm);
}

void NPCInteractiveBar::OnClickTreadBtn() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_NPC_TRADE_DIALOG, mVo);
  Hide();
}

void NPCInteractiveBar::OnClickTalkBtn() {
  if (mMeta == nullptr || mMeta->dialogueID.empty()) {
    Hide();
    return;
  }
  if (GameVo* game = VoManger::instance().gameVo.get()) {
    // Recorded as the dialog is opened, not when the conversation ends.
    game->TryToAddHistory(mMeta->dialogueID, TalkHistoryVo::TYPE_DIALOGUE);
  }
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, mMeta->dialogueID, true);
  }
  Hide();
}

void NPCInteractiveBar::Bind(eng::GameObject* button, void (NPCInteractiveBar::*handler)()) {
  if (button == nullptr) return;
  auto* receiver = button->GetComponent<eng::TapReceiver>();
  if (receiver == nullptr) receiver = button->AddComponent<eng::TapReceiver>();
  // The tap receiver lives on another object, so the closure keeps a handle and a tap after the
  // bar is gone does nothing.
  eng::Handle<NPCInteractiveBar> self(this);
  receiver->onTap = [self, handler](const eng::GestureEvent&) {
    if (NPCInteractiveBar* bar = self.get()) (bar->*handler)();
  };
}

void NPCInteractiveBar::Awake() {
  Bind(mAttackBtn.get(), &NPCInteractiveBar::OnClickAttackBtn);
  Bind(mTradeBtn.get(), &NPCInteractiveBar::OnClickTreadBtn);
  Bind(talkBtn.get(), &NPCInteractiveBar::OnClickTalkBtn);
}

// The bar may be destroyed while shown; the bus must not keep a member callback to it.
void NPCInteractiveBar::OnDestroy() { StopListening(); }

void NPCInteractiveBar::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("talkBtn")) talkBtn = fields.FindObject("talkBtn");
  if (fields.Has("attackBtn")) mAttackBtn = fields.FindObject("attackBtn");
  if (fields.Has("tradeBtn")) mTradeBtn = fields.FindObject("tradeBtn");
}
