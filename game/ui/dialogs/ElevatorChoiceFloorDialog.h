#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/scenes/objects/IElevatorChoiceFloorDialog.h"

#include <any>

namespace eng {
class Button;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace eng

// "ElevatorChoiceFloorDialog": where a lift of more than two floors goes.
// Shown with (current floor index from 0, floor count); the lift then hands
// over its user and a callback. One toggle per floor, named "1" to "10",
// under toggleGroup; the current floor starts selected. OK calls back with
// the chosen floor index when it differs from the current one; with no
// toggle on it takes the current floor. OK always closes the dialog.
class ElevatorChoiceFloorDialog : public QFDialogBasic, public IElevatorChoiceFloorDialog {
 public:
  static constexpr int MAX_FLOOR_TOGGLE_NUM = 10;

  // Template settings: "nowFloorTF", "toggleGroup" (object with the
  // eng::ToggleGroup whose children are the toggles), "okBtn".
  eng::Handle<eng::Text> nowFloorTF;
  eng::Handle<eng::ToggleGroup> toggleGroup;

  void OnShow(const std::any& a1, const std::any& a2) override;
  void SetClickOkCallback(eng::GameObject* user, Callback callback) override;
  void OnClickOkBtn();

  // The toggle of floor number k (1 to 10), or null.
  eng::Toggle* FindToggle(int k) const;

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void RefreshToggleGroup();
  void DoRefreshEachToggle(int k);

  int mCurrentFloorNum = 0;
  int mTotalFloorNum = 0;
  eng::Handle<eng::GameObject> mTargetUser;
  Callback mClickOKCallback;
  eng::Handle<eng::Button> mOkBtn;
};
