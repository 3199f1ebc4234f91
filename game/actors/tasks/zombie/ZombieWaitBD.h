#pragma once

#include "engine/bt/Action.h"

// Running for seconds of game time (plus up to randomAdd more), then Success.
class ZombieWaitBD final : public eng::bt::Action {
 public:
  float seconds = 0.5f;
  float randomAdd = 0.0f;

  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  float mEnd = 0.0f;
};
