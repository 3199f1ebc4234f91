/*
 * Sets up one agent per living boss when the scene starts, then feeds them the game time spent
 * here. Start notes the game clock and starts a coroutine; each tick works out the whole hours
 * since that moment and passes them to every agent.
 */
#include "game/worldmap/BossInMapInitAndChaseLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/GameDateTime.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"

#include <cmath>

void BossInMapInitAndChaseLogic::ReadFields(const eng::PrefabFields& fields) {
  // Emptied first so that reading the fields again does not double the entry points.
  bossStartPosArray.clear();
  for (const std::string& path : fields.GetStrings("bossStartPosArray")) {
    bossStartPosArray.emplace_back(transform().Find(path));
  }
}

void BossInMapInitAndChaseLogic::Start() {
  const VoManger& data = VoManger::instance();
  mStartTime = data.gameVo ? data.gameVo->date.secondFromStart : 0;
  mAllBossLogicAgentList.clear();
  if (data.mapVo) {
    for (const auto& boss : data.mapVo->bossList) {
      // Dead bosses keep their record in bossList, so they must be left out here.
      if (!boss || boss->bossVo->blood <= 0) continue;
      // Stays null when the scene has no entry point; the agent is still made.
      eng::Transform* start = nullptr;
      const int count = static_cast<int>(bossStartPosArray.size());
      if (count == 1) {
        start = bossStartPosArray[0].get();
      } else if (count > 1) {
        start = bossStartPosArray[static_cast<size_t>(eng::Random::Range(0, count - 1))].get();
      } else {
        eng::Log::Error("[BIGMAP] the scene has no boss entry point; boss " + boss->metaID + " arrives at the origin");
      }
      InMapBossLogicAgent agent;
      agent.Initialize(boss, start);
      mAllBossLogicAgentList.push_back(std::move(agent));
    }
  }
  StartCoroutine(TickRoutine());
}

void BossInMapInitAndChaseLogic::TickAgents() {
  const auto& run = VoManger::instance().gameVo;
  // Without a game record now equals the start time, so the agents are told 0 hours.
  const int now = run ? run->date.secondFromStart : mStartTime;
  // Rounded down, so a started hour does not count: 5400 game seconds are 1.5 hours and give 1.
  // The value is the total since Start, not the hours since the last tick, so the same number can
  // arrive many times.
  const int hours = static_cast<int>(std::floor(GameDateTime::GetHour(now - mStartTime)));
  for (InMapBossLogicAgent& agent : mAllBossLogicAgentList) agent.Tick(hours);
}

eng::Coroutine BossInMapInitAndChaseLogic::TickRoutine() {
  while (true) {
    // The wait comes first, so the agents get their first tick 5 seconds after Start and not
    // during it.
    co_await eng::WaitForSeconds{TICK_SECONDS};
    TickAgents();
  }
}
