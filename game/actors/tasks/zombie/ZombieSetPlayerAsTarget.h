#pragma once

#include "engine/bt/Action.h"

// Sends ZOMBIE_FOUND_ENEMEY_NO_ALERT with the player to the own tree.
// Failure when there is no player.
class ZombieSetPlayerAsTarget final : public eng::bt::Action {
 public:
  eng::bt::TaskStatus OnUpdate() override;
};
