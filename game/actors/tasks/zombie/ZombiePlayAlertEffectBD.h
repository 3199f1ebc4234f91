#pragma once

#include "engine/bt/Action.h"

class ZombieObjectHolder;

// Puts a new alert mark under the holder's alert anchor. Success.
class ZombiePlayAlertEffectBD final : public eng::bt::Action {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mObjectHolder = nullptr;
};
