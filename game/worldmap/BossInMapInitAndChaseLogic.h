#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/worldmap/InMapBossLogicAgent.h"

#include <vector>

namespace eng {
class Transform;
}

// In a scene the map bosses may enter: every living boss walks toward the
// tile where the player entered, two tiles per whole game hour spent here
// (checked every 5 s of scaled time), and arrives at one of the entry points.
//
// Template field: "bossStartPosArray" (paths of the entry points; the last
// one is never chosen unless it is the only one).
class BossInMapInitAndChaseLogic : public eng::Component {
 public:
  static constexpr float TICK_SECONDS = 5.0f;

  std::vector<eng::Handle<eng::Transform>> bossStartPosArray;

  const std::vector<InMapBossLogicAgent>& agents() const { return mAllBossLogicAgentList; }
  int startTime() const { return mStartTime; }
  // One tick: the whole game hours since the start, to every agent.
  void TickAgents();

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;
  void Start() override;

 private:
  eng::Coroutine TickRoutine();

  int mStartTime = 0;
  std::vector<InMapBossLogicAgent> mAllBossLogicAgentList;
};
