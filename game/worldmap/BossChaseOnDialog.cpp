/*
 * Holds the map manager while the dialog is open and makes it enter the player's tile when the
 * dialog hides. The button merely closes, so the entry has one place, OnHide.
 */
#include "game/worldmap/BossChaseOnDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/worldmap/BigMapDialogArgs.h"
#include "game/worldmap/BigMapLogicManger.h"

void BossChaseOnDialog::OnShow(const std::any& a1) { mLogicManger = BigMapDialogArgs::Manager(a1, "BossChaseOnDialog"); }

void BossChaseOnDialog::OnHide() {
  BigMapLogicManger* manager = mLogicManger.get();
  // Cleared before the call, so a second OnHide finds no manager and the scene is not entered
  // twice.
  mLogicManger.reset();
  if (manager) manager->EnterCurrentTileScene();
}

void BossChaseOnDialog::OnClickOkBtn() { Close(); }

void BossChaseOnDialog::Awake() {
  if (eng::Button* button = mOkBtn.get()) {
    eng::Handle<BossChaseOnDialog> self(this);
    button->onClick.AddListener([self] {
      if (BossChaseOnDialog* dialog = self.get()) dialog->OnClickOkBtn();
    });
  }
}

void BossChaseOnDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("okBtn")) mOkBtn = fields.FindComponent<eng::Button>("okBtn", "Button");
}
