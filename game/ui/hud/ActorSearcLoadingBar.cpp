/*
 * Shows and fills a progress bar on one event and hides it on another. Start finds the two
 * children, hides them and subscribes; Show keeps its tween in mFillTween so that a restart or
 * Hide can stop it. Both ways of ending, a full bar and a quit, go through Hide.
 */
#include "game/ui/hud/ActorSearcLoadingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/BDConfig.h"
#include "game/framework/QuillframeFacade.h"

namespace {

// Adding and removing build the name through the same helper, so the keys match.
std::string EventName(BDConfig::EVENT e) { return std::string(BDConfig::Name(e)); }

}  // namespace

void ActorSearcLoadingBar::Start() {
  if (eng::Transform* bg = transform().Find("Bg")) mBgGo = &bg->gameObject();
  if (eng::Transform* progress = transform().Find("Progress")) mProgressTrans = progress;
  if (eng::GameObject* bg = mBgGo.get()) bg->SetActive(false);
  if (eng::Transform* progress = mProgressTrans.get()) progress->gameObject().SetActive(false);
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(EventName(BDConfig::EVENT::START_PLAY_SEARCH_LOADING), this, &ActorSearcLoadingBar::Show);
  bus.AddListener(EventName(BDConfig::EVENT::SEARCH_COMMAND_QUIT), this, &ActorSearcLoadingBar::Hide);
  mIsListening = true;
}

void ActorSearcLoadingBar::OnDisable() {
  // The flag is cleared below even during quit, when the bus is left alone.
  if (mIsListening && !QuillframeFacade::IsDuringQuit()) {
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.RemoveListener(EventName(BDConfig::EVENT::START_PLAY_SEARCH_LOADING), this, &ActorSearcLoadingBar::Show);
    bus.RemoveListener(EventName(BDConfig::EVENT::SEARCH_COMMAND_QUIT), this, &ActorSearcLoadingBar::Hide);
  }
  mIsListening = false;
}

void ActorSearcLoadingBar::Show() {
  if (eng::GameObject* bg = mBgGo.get()) bg->SetActive(true);
  eng::Transform* progress = mProgressTrans.get();
  if (progress == nullptr) return;
  // A second search during a fill must stop the first tween, or both would write the same scale
  // and the older would hide the bar early.
  if (mFillTween) mFillTween->Kill();
  progress->gameObject().SetActive(true);
  progress->SetLocalScale({0.0f, 1.0f, 1.0f});
  eng::Handle<ActorSearcLoadingBar> self(this);
  mFillTween = eng::Tweens::ScaleX(*progress, 1.0f, SEARCH_TIME)->OnComplete([self] {
    if (ActorSearcLoadingBar* bar = self.get()) bar->Hide();
  });
}

void ActorSearcLoadingBar::Hide() {
  // Stops the fill before hiding, and dropping the pointer leaves no finished tween for the next
  // Show to kill.
  if (mFillTween) {
    mFillTween->Kill();
    mFillTween.reset();
  }
  if (eng::GameObject* bg = mBgGo.get()) bg->SetActive(false);
  if (eng::Transform* progress = mProgressTrans.get()) progress->gameObject().SetActive(false);
}

bool ActorSearcLoadingBar::isShown() const {
  const eng::GameObject* bg = mBgGo.get();
  return bg != nullptr && bg->activeSelf();
}

// Hiding does not reset the scale: after a quit this still gives the value where the fill stopped,
// until the next Show sets 0.
float ActorSearcLoadingBar::fill() const {
  const eng::Transform* progress = mProgressTrans.get();
  return progress != nullptr ? progress->localScale().x : 0.0f;
}
