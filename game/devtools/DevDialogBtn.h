#pragma once

#include "engine/core/Component.h"

// Opens the skill choice.
class DevDialogBtn : public eng::Component {
 public:
  void OnClickDevBtn();
};
