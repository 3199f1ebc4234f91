#include "game/scenes/flow/GamePlayerDiedHandler.h"

void GamePlayerDiedHandler::RegisterEvent() {
  // The listeners come with the end-of-life flow.
}
