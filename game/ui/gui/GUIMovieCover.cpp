/*
 * Moves two bars by matching tweens, each run starting from a fixed scale. Start subscribes the
 * show and hide handlers and OnDisable removes them. Hiding also switches guiRoot off and ties its
 * return to the end of the bottom bar's tween.
 */
#include "game/ui/gui/GUIMovieCover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void GUIMovieCover::Start() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::GUI_MOVIE_COVER_SHOW, this, &GUIMovieCover::OnReceiveMovieCoverShow);
  bus.AddListener(NotifyConfig::GUI_MOVIE_COVER_HIDE, this, &GUIMovieCover::OnReceiveMovieCoverHide);
  mIsListening = true;
}

void GUIMovieCover::OnDisable() {
  // Removes the listeners only if Start added them, and leaves the bus alone once the application
  // is quitting.
  if (!mIsListening || mIsDuringQuit) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::GUI_MOVIE_COVER_SHOW, this, &GUIMovieCover::OnReceiveMovieCoverShow);
  bus.RemoveListener(NotifyConfig::GUI_MOVIE_COVER_HIDE, this, &GUIMovieCover::OnReceiveMovieCoverHide);
  mIsListening = false;
}

void GUIMovieCover::OnReceiveMovieCoverShow() {
  for (eng::Image* bar : {topImg.get(), bottomImg.get()}) {
    if (!bar) continue;
    // Starts from zero height whatever the last run left, so the bars grow over the full second.
    bar->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    eng::Tweens::ScaleY(bar->transform(), 1.0f, COVER_TWEEN_TIME);
  }
}

void GUIMovieCover::OnReceiveMovieCoverHide() {
  if (eng::GameObject* root = guiRoot.get()) root->SetActive(false);
  for (eng::Image* bar : {topImg.get(), bottomImg.get()}) {
    if (!bar) continue;
    bar->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto tween = eng::Tweens::ScaleY(bar->transform(), 0.0f, COVER_TWEEN_TIME);
    // Both bars take the same time, so one of them is enough to bring the interface back, and it
    // returns once. The handle guards against the cover being gone by then.
    if (bar == bottomImg.get()) {
      eng::Handle<GUIMovieCover> self(this);
      tween->OnComplete([self] {
        if (GUIMovieCover* cover = self.get(); cover && cover->guiRoot) cover->guiRoot->SetActive(true);
      });
    }
  }
  // With no bottom bar there is no tween end to wait for, and the interface would stay hidden.
  if (!bottomImg) {
    if (eng::GameObject* root = guiRoot.get()) root->SetActive(true);
  }
}

void GUIMovieCover::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("guiRoot")) guiRoot = fields.FindObject("guiRoot");
  if (fields.Has("topImg")) topImg = fields.FindComponent<eng::Image>("topImg", "Image");
  if (fields.Has("bottomImg")) bottomImg = fields.FindComponent<eng::Image>("bottomImg", "Image");
}
