#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of NPCs in a scene: attacking them and trading with them.
// Made once at boot and kept for the life of the process.
class GameNPCHandler : public QFMediatorBasic {
 public:
  GameNPCHandler() = default;

  void RegisterEvent() override;
};
