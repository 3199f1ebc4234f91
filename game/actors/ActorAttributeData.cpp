/*
 * Maps a range selector to the matching attribute field, so a tree can choose a range by value.
 */
#include "game/actors/ActorAttributeData.h"

#include "engine/core/Log.h"

#include <string>

float ActorAttributeData::GetRangeByType(RANGE_TYPE type) const {
  switch (type) {
    case RANGE_TYPE::ATTACK_RANGE: return attackRange;
    case RANGE_TYPE::VIEW_RANGE: return viewRange;
    case RANGE_TYPE::CHEASE_RANGE: return chaseRange;
    case RANGE_TYPE::CLOSE_TO_RANGE: return closeRange;
    case RANGE_TYPE::HIT_PHYISC_TETS_RANGE: return hitPhysicTestRange;
  }
  // Reached only by a number cast to the enumeration: 7, for example, logs "unknow range type: 7"
  // and yields 0.
  eng::Log::Error("unknow range type: " + std::to_string(static_cast<int>(type)));
  return 0.0f;
}
