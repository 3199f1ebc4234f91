#pragma once

#include "engine/core/Component.h"

// Opens the bag (the handler keeps its old name).
class DevOpenDialogBtn : public eng::Component {
 public:
  void OpenChoiceFloorDialog();
};
