#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
}
class QFDialogBasic;

// Closes a dialog when the Button on the same object is clicked.
class DialogCloseButton final : public eng::Component {
 public:
  // The dialog it closes (template setting "dialog": the path of the dialog's
  // object in the template, "." for the template's root).
  eng::Handle<QFDialogBasic> dialog;

  // Closes the dialog if it still exists; nothing otherwise.
  void OnClickBtn();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Handle<eng::Button> mButton;
  int mClickListener = 0;
};
