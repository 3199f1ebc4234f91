#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the flow between scenes of a run: moving the safe house to the
// building the player is in ("m27"), announced by "m46". Nothing is saved
// here; the next save point keeps it. Made once at boot and kept for the
// life of the process.
class GameScenLogicMediator : public QFMediatorBasic {
 public:
  GameScenLogicMediator() = default;

  void RegisterEvent() override;

  void OnReceiveMoveSafeHouse();
};
