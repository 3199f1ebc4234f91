#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class QFDialogBasic;

// The full-screen cover a dialog is shown in (the component on the root of the
// cover template, beside the cover's Image). The manager names its object
// "Wrap_" + the dialog's name; activating and deactivating the cover shows
// and hides the dialog.
class QFDialogWrap final : public eng::Component {
 public:
  // The dialog inside.
  eng::Handle<QFDialogBasic> target;

  // Keeps the dialog; a dialog with isTransparencyCover makes the cover's
  // image white with alpha 0, any other keeps the template's colour.
  void SetTarget(QFDialogBasic& dialog);
};
