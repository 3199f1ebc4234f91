#include "game/scenes/flow/FinalFightFinishCover.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"

void FinalFightFinishCover::OnEnable() {
  if (auto* image = gameObject().GetComponent<eng::Image>()) image->SetRaycastTarget(false);
  if (mIsListening) return;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::FINAL_FIGHT_END, this, &FinalFightFinishCover::OnFinalFightEnd);
  mIsListening = true;
}

void FinalFightFinishCover::OnFinalFightEnd() {
  if (mIsFading) return;
  mIsFading = true;
  QFTimeScale::instance().Pause();  // given back in OnDestroy
  auto* image = gameObject().GetComponent<eng::Image>();
  if (!image) {
    eng::SceneManager::LoadScene(GlobalConfig::SCENE_FINISH);
    return;
  }
  image->SetRaycastTarget(true);
  eng::Handle<eng::Image> target(image);
  eng::Tweens::Fade(
      image, [target] { return target ? target->color() : eng::Color::black(); },
      [target](const eng::Color& color) {
        if (eng::Image* shown = target.get()) shown->SetColor(color);
      },
      1.0f, FADE_SECONDS)
      ->SetUpdate(true)
      ->OnComplete([] { eng::SceneManager::LoadScene(GlobalConfig::SCENE_FINISH); });
}

void FinalFightFinishCover::OnDestroy() {
  if (mIsFading) QFTimeScale::instance().Resume();
  mIsFading = false;
  eng::Tweens::Kill(this);
  if (auto* image = gameObject().GetComponent<eng::Image>()) eng::Tweens::Kill(image);
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::FINAL_FIGHT_END, this,
                                            &FinalFightFinishCover::OnFinalFightEnd);
  mIsListening = false;
}
