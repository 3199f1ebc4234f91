#include "game/scenes/flow/GameScenLogicMediator.h"

void GameScenLogicMediator::RegisterEvent() {
  // The listeners come with the scene flow.
}
