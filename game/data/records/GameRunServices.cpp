/*
 * Keeps one process-wide set of callbacks, which Install replaces whole and Get reads.
 */
#include "game/data/records/GameRunServices.h"

GameRunServices& GameRunServices::Slot() {
  static GameRunServices services;
  return services;
}

void GameRunServices::Install(GameRunServices services) { Slot() = std::move(services); }

const GameRunServices& GameRunServices::Get() { return Slot(); }
