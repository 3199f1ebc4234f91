/*
 * Shows a notice with one button and reports to the map manager once the dialog is hidden, by the
 * button or otherwise.
 */
#include "game/worldmap/StartStreetFightDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/worldmap/BigMapDialogArgs.h"
#include "game/worldmap/BigMapLogicManger.h"

void StartStreetFightDialog::OnShow(const std::any& a1) { mLogicManger = BigMapDialogArgs::Manager(a1, "StartStreetFightDialog"); }

void StartStreetFightDialog::OnHide() {
  BigMapLogicManger* manager = mLogicManger.get();
  // Cleared before the call, so a second OnHide, even one caused by the manager itself, does not
  // confirm again.
  mLogicManger.reset();
  if (manager) manager->GUIConfirmBossChaseOnPlayer();
}

void StartStreetFightDialog::OnClickOkBtn() { Close(); }

void StartStreetFightDialog::Awake() {
  if (eng::Button* button = mOkBtn.get()) {
    // The listener holds a handle instead of this, so a click after the dialog is gone does
    // nothing.
    eng::Handle<StartStreetFightDialog> self(this);
    button->onClick.AddListener([self] {
      if (StartStreetFightDialog* dialog = self.get()) dialog->OnClickOkBtn();
    });
  }
}

void StartStreetFightDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("okBtn")) mOkBtn = fields.FindComponent<eng::Button>("okBtn", "Button");
}
