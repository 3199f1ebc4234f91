/*
 * Shows messages in a bubble that one coroutine opens and closes. Each message replaces the text
 * and moves the closing time; only a message that finds no showing under way starts ShowRoutine,
 * which polls that time until it has passed.
 */
#include "game/ui/hud/InterphoneTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

// Hidden by zero scale, not by deactivation, so the object can still receive messages and run its
// coroutine.
void InterphoneTips::Awake() { transform().SetLocalScale({0.0f, 0.0f, 1.0f}); }

void InterphoneTips::Start() {
  if (eng::Transform* child = transform().Find("TextTF")) mTextTF = child->gameObject().GetComponent<eng::Text>();
  if (!mTextTF) eng::Log::Error("InterphoneTips: no label \"TextTF\"");
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::SHOW_INTERPHONE_TIPS, this,
                                         &InterphoneTips::OnReceiveShowTipsMsg);
  mIsListening = true;
}

void InterphoneTips::OnDestroy() {
  if (mIsListening && !QuillframeFacade::IsDuringQuit()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::SHOW_INTERPHONE_TIPS, this,
                                              &InterphoneTips::OnReceiveShowTipsMsg);
  }
  mIsListening = false;
}

void InterphoneTips::OnReceiveShowTipsMsg(const std::string& text) {
  if (eng::Text* label = mTextTF.get()) label->SetText(text);
  // Set before the routine starts, as the routine reads it. A message at 10 s closes at 12 s;
  // another at 11 s moves that to 13 s.
  mTipsCloseTime = eng::Time::time() + TIPS_SHOW_TIME;
  if (mIsDuringShow) return;
  mIsDuringShow = true;
  StartCoroutine(ShowRoutine());
}

eng::Coroutine InterphoneTips::ShowRoutine() {
  transform().SetLocalScale({0.5f, 0.5f, 0.57f});
  eng::Tweens::Scale(transform(), 1.0f, POP_SECONDS)->SetEase(eng::Ease::OutBack);
  do {
    co_await eng::WaitForSeconds{CLOSE_CHECK_SECONDS};
  } while (eng::Time::time() < mTipsCloseTime);
  eng::Tweens::Scale(transform(), 0.0f, POP_SECONDS)->SetEase(eng::Ease::InBack);
  // Cleared as the shrink begins, so a message from here on starts a new showing.
  mIsDuringShow = false;
}
