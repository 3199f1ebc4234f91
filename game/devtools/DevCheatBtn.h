#pragma once

#include "engine/core/Component.h"

// Cheat buttons without an effect yet.
class DevCheatBtn : public eng::Component {
 public:
  void OnClickAddBloodBtn() {}
  void OnClickAddEnergyBtn() {}
  void OnClickAddHungryBtn() {}
  void OnClickAddMaxBloodBtn() {}
};
