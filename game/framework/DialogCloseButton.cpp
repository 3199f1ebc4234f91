/*
 * Subscribes to the Button beside it in Awake and unsubscribes in OnDestroy, because the listener
 * captures this and must not outlive the component.
 */
#include "game/framework/DialogCloseButton.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/framework/QFDialogBasic.h"

void DialogCloseButton::OnClickBtn() {
  if (QFDialogBasic* target = dialog.get()) target->Close();
}

void DialogCloseButton::ReadFields(const eng::PrefabFields& fields) {
  if (!fields.Has("dialog")) return;
  dialog = fields.FindComponent<QFDialogBasic>("dialog", "QFDialogBasic");
}

void DialogCloseButton::Awake() {
  eng::Button* button = GetComponent<eng::Button>();
  // Without a Button, mButton stays empty and OnDestroy skips the removal too.
  if (!button) return;
  mButton = button;
  mClickListener = button->onClick.AddListener([this] { OnClickBtn(); });
}

void DialogCloseButton::OnDestroy() {
  if (eng::Button* button = mButton.get()) button->onClick.RemoveListener(mClickListener);
}
