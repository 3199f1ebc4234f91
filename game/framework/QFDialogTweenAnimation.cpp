/*
 * Plays a dialog's scale-in as a tween and hides a dialog at once, remembering running tweens by
 * instance id without owning them.
 */
#include "game/framework/QFDialogTweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogWrap.h"

void QFDialogTweenAnimation::PlayShowAnimation(QFDialogBasic& dialog) {
  if (dialog.isNotUseShowAnimation) return;
  // The weak pointers own nothing, so entries of finished tweens are swept here; otherwise the map
  // would keep one for every dialog ever shown.
  std::erase_if(mShowTweens, [](const auto& entry) {
    const eng::TweenPtr tween = entry.second.lock();
    return !tween || !tween->IsActive();
  });
  const uint64_t id = dialog.GetInstanceID();
  if (auto it = mShowTweens.find(id); it != mShowTweens.end()) {
    // Two live tweens would both write this dialog's scale.
    if (eng::TweenPtr running = it->second.lock()) running->Kill();
  }

  eng::Transform& transform = dialog.transform();
  transform.SetLocalScale(eng::Vector3{SHOW_START_SCALE, SHOW_START_SCALE, SHOW_START_SCALE});
  mShowTweens[id] = eng::Tweens::Scale(transform, 1.0f, SHOW_DURATION)->SetEase(eng::Ease::OutBack)->SetUpdate(true);
}

void QFDialogTweenAnimation::PlayHideAnimation(QFDialogBasic& dialog) {
  // The hide callbacks run while the cover is still active.
  dialog.OnHide();
  dialog.HideSubComponents();
  // A dialog the manager did not make has no cover: it hides itself.
  QFDialogWrap* cover = dialog.dialogWrap.get();
  (cover ? cover->gameObject() : dialog.gameObject()).SetActive(false);
}
