#include "game/data/rules/GameNPCHandler.h"

void GameNPCHandler::RegisterEvent() {
  // The listeners come with the NPC rules.
}
