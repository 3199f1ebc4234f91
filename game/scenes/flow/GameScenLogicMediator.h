#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the flow between scenes of a run.
// Made once at boot and kept for the life of the process.
class GameScenLogicMediator : public QFMediatorBasic {
 public:
  GameScenLogicMediator() = default;

  void RegisterEvent() override;
};
