#pragma once

#include "engine/core/Component.h"

// Trades with a fresh "NPC01".
class DevOpenTradeDialogBtn : public eng::Component {
 public:
  static constexpr const char* NPC_META_ID = "NPC01";

  void OpenTradeDialog();
};
