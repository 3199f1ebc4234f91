#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/IQFDialogAnimation.h"

#include <cstdint>
#include <map>
#include <memory>

// Dialogs scale in from 0.7 to 1 with a slight overshoot, on real time so the
// scale-in plays while game time is paused; they hide at once.
class QFDialogTweenAnimation final : public IQFDialogAnimation {
 public:
  static constexpr float SHOW_START_SCALE = 0.7f;
  static constexpr float SHOW_DURATION = 0.3f;  // seconds of real time

  // Nothing for a dialog with isNotUseShowAnimation. A show of a dialog still
  // scaling in restarts its scale-in.
  void PlayShowAnimation(QFDialogBasic& dialog) override;
  // The dialog's OnHide, its parts' OnHide in order, then the cover goes inactive.
  void PlayHideAnimation(QFDialogBasic& dialog) override;

 private:
  // The running scale-in per dialog (by instance id), so a new show replaces it.
  std::map<uint64_t, std::weak_ptr<eng::Tween>> mShowTweens;
};
