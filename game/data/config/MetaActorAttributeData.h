#pragma once

#include <cstdint>
#include <string>

// Movement and perception of one actor; distances in world units.
class MetaActorAttributeData {
 public:
  // Facing of the artwork. Not GlobalConfig::DIRECTION_2D, which counts from 0.
  static constexpr int32_t LEFT = 1;
  static constexpr int32_t RIGHT = 2;

  std::string metaID;
  int32_t originalFaceTo = RIGHT;
  float moveSpeed = 0.0f;  // world units per second
  float hitPhysicTestRange = 0.0f;  // ray test for a door or wall ahead
  float chaseRange = 0.0f;  // -1: unlimited
  float viewRange = 0.0f;
  float attackRange = 0.0f;
};
