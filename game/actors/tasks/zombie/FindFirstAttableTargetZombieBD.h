#pragma once

#include "engine/bt/Action.h"
#include "game/actors/BDConfig.h"
#include "game/actors/BDUtils.h"

#include <cstdint>
#include <string>
#include <vector>

class ZombieObjectHolder;

// Chooses the command's attack target: the first object the actor may hit on
// a ray towards the selected target (a door or road block in the way comes
// first). Success when one was found.
class FindFirstAttableTargetZombieBD final : public eng::bt::Action {
 public:
  static constexpr float RAY_HEIGHT = 1.0f;

  std::vector<std::string> RayCastLayer;  // layer names
  BDConfig::ZOMBIE_TARGET_TYPE targetType = BDConfig::ZOMBIE_TARGET_TYPE::AIM_TARGET;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  uint32_t mMask = 0;
  ZombieObjectHolder* mZombieObjectHolder = nullptr;
  BDUtils::TagList mGoodGuyAttackTags;
  BDUtils::TagList mBadGuyAttackTags;
};
