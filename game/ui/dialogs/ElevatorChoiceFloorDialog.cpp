/*
 * Lets the player pick a floor with toggles and reports the choice through a callback. OnShow must
 * come first, because it clears the user and callback that SetClickOkCallback then fills in. Floor
 * indexes count from 0 in the arguments and the callback, while toggle names and the text count
 * from 1, so the code adds or takes away 1 where the two meet.
 */
#include "game/ui/dialogs/ElevatorChoiceFloorDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/data/rules/RuleText.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/TalkUiUtils.h"

#include <string>
#include <utility>

namespace {

// A wrong type counts as 0 so that the dialog still opens; a floor count of 0 hides the toggles,
// and OK then just closes.
int ReadInt(const std::any& arg, const char* what) {
  if (const int* value = std::any_cast<int>(&arg)) return *value;
  eng::Log::Error(std::string("ElevatorChoiceFloorDialog: the ") + what + " is not an int, taken as 0");
  return 0;
}

}  // namespace

void ElevatorChoiceFloorDialog::OnShow(const std::any& a1, const std::any& a2) {
  mCurrentFloorNum = ReadInt(a1, "current floor");
  mTotalFloorNum = ReadInt(a2, "floor count");
  // Every opener sets its own user and callback after showing.
  mTargetUser = nullptr;
  mClickOKCallback = nullptr;
  const std::string floor = std::to_string(mCurrentFloorNum + 1);
  TalkUiUtils::SetText(nowFloorTF.get(), RuleText::FormatIndexed(TalkUiUtils::I18N("Dialog_ChoiceFloor_02"), {floor}));
  RefreshToggleGroup();
}

void ElevatorChoiceFloorDialog::SetClickOkCallback(eng::GameObject* user, Callback callback) {
  mTargetUser = user;
  mClickOKCallback = std::move(callback);
}

eng::Toggle* ElevatorChoiceFloorDialog::FindToggle(int k) const {
  eng::ToggleGroup* group = toggleGroup.get();
  if (group == nullptr) return nullptr;
  eng::Transform* child = group->transform().Find(std::to_string(k));
  return child != nullptr ? child->gameObject().GetComponent<eng::Toggle>() : nullptr;
}

void ElevatorChoiceFloorDialog::RefreshToggleGroup() {
  // With current index 2 and 5 floors, toggles 1 to 5 are shown with 3 on, and 6 to 10 are hidden.
  for (int k = 1; k <= MAX_FLOOR_TOGGLE_NUM; ++k) DoRefreshEachToggle(k);
}

void ElevatorChoiceFloorDialog::DoRefreshEachToggle(int k) {
  eng::Toggle* toggle = FindToggle(k);
  if (toggle == nullptr) return;
  if (k > mTotalFloorNum) {
    // A toggle left on by an earlier showing with more floors is switched off before it is hidden,
    // so that it does not stay selected out of sight.
    toggle->SetIsOnWithoutNotify(false);
    toggle->gameObject().SetActive(false);
    return;
  }
  toggle->gameObject().SetActive(true);
  // The group turns the others off when the current one goes on.
  toggle->SetIsOnWithoutNotify(k == mCurrentFloorNum + 1);
}

void ElevatorChoiceFloorDialog::OnClickOkBtn() {
  // Starting from the current floor makes "no toggle on" equal to "no change", which skips the
  // callback.
  int chosen = mCurrentFloorNum + 1;
  for (int k = 1; k <= MAX_FLOOR_TOGGLE_NUM && k <= mTotalFloorNum; ++k) {
    const eng::Toggle* toggle = FindToggle(k);
    if (toggle != nullptr && toggle->isOn()) {
      chosen = k;
      break;
    }
  }
  if (chosen != mCurrentFloorNum + 1 && mClickOKCallback) {
    // A copy: the callback may open this dialog again, which clears the stored one.
    const Callback callback = mClickOKCallback;
    // From current index 2, toggle 5 gives chosen 5 and passes index 4. The user is looked up at
    // this moment and may be null, so the callback has to cope with that.
    callback(mTargetUser.get(), chosen - 1);
  }
  Close();
}

void ElevatorChoiceFloorDialog::Awake() {
  // The fields must have been read by now: BindButton does nothing for a null button.
  DialogUtils::BindButton(mOkBtn.get(), *this, &ElevatorChoiceFloorDialog::OnClickOkBtn);
}

void ElevatorChoiceFloorDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("nowFloorTF")) nowFloorTF = fields.FindComponent<eng::Text>("nowFloorTF", "Text");
  if (fields.Has("toggleGroup")) toggleGroup = fields.FindComponent<eng::ToggleGroup>("toggleGroup", "ToggleGroup");
  if (fields.Has("okBtn")) mOkBtn = fields.FindComponent<eng::Button>("okBtn", "Button");
}
