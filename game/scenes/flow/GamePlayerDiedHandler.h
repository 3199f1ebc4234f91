#pragma once

#include "game/framework/QFMediatorBasic.h"

// The end of a life: the lose dialog, rebirth and game over.
// Made once at boot and kept for the life of the process.
class GamePlayerDiedHandler : public QFMediatorBasic {
 public:
  GamePlayerDiedHandler() = default;

  void RegisterEvent() override;
};
