#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class QFDialogBasic;

// One sleep option of the bed dialog for the current bed level: hours,
// gains, the hunger cost and the sleep button; the level-1 lock at bed level
// 0. A press sleeps ("m61"), closes the dialog and starts the sleep overlay
// ("m11") at the end of the frame.
//
// Template fields: "index", "msg1TF", "msg2TF", "hungryCostTF", "sleepBtn",
// "levelLockTF", "normalGroup".
class WorkshopSleepInfoCellRender : public eng::Component {
 public:
  int index = 0;
  eng::Handle<eng::Text> msg1TF;
  eng::Handle<eng::Text> msg2TF;
  eng::Handle<eng::Text> hungryCostTF;
  eng::Handle<eng::Button> sleepBtn;
  eng::Handle<eng::Text> levelLockTF;
  eng::Handle<eng::GameObject> normalGroup;

  void Refresh(QFDialogBasic* dialog);
  void OnClickSleepBtn();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  eng::Handle<QFDialogBasic> mDialog;
};
