#pragma once

#include "engine/core/Component.h"

#include <string>

// Puts a mission item into the run's history and shows its info.
class DevOpenMissionItemInfoDialog : public eng::Component {
 public:
  void OnClickBtn(const std::string& metaID);
};
