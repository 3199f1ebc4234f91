#pragma once

#include "engine/core/Component.h"

// Opens "AnnounceDialog" when the Button on the same object is clicked.
class AnnounceDialogBtn : public eng::Component {
 public:
  void OnClickAnnounceDialog();

 protected:
  void Awake() override;
};
