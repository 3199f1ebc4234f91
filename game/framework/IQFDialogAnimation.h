#pragma once

class QFDialogBasic;

// How the dialog manager shows and hides a cached dialog.
class IQFDialogAnimation {
 public:
  virtual ~IQFDialogAnimation() = default;
  virtual void PlayShowAnimation(QFDialogBasic& dialog) = 0;
  // Runs the dialog's hide steps and takes its cover off the screen.
  virtual void PlayHideAnimation(QFDialogBasic& dialog) = 0;
};
