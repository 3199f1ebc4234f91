#pragma once

#include "engine/core/Component.h"

// Gives the player "Buff001" for 3000 game seconds.
class TestAddBuffIcon : public eng::Component {
 public:
  static constexpr const char* BUFF_ID = "Buff001";
  static constexpr int BUFF_SECONDS = 3000;

  void OnClickAddBuff();
};
