/*
 * Turns one counter of game seconds into day, hour and minute and lets the clock drive the current
 * player's buffs. Advancing runs in a fixed order: counter, derived fields, night buff, then the
 * player's timed buffs. Only the counter is saved, so the derived fields are stale after a load
 * until Recalculate runs.
 */
#include "game/data/records/GameDateTime.h"

#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BuffVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/RecordJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

void GameDateTime::AddSecond(int n) {
  // Wraps like the 32-bit counter it is rather than overflowing.
  secondFromStart = static_cast<int>(static_cast<unsigned>(secondFromStart) + static_cast<unsigned>(n));
  // Has to precede CalculateNightBuff, which reads hour and would otherwise judge by the time
  // before this step.
  Recalculate();
  CalculateNightBuff();
  if (PlayerVo* player = PlayerVo::GetCurrentPlayerVo()) {
    player->RecalcuateBuffOnTimeChange();
  } else {
    eng::Log::Warning("GameDateTime: no current player record for the timed buffs");
  }
}

void GameDateTime::Recalculate() {
  const int s = secondFromStart;
  day = s / DAY_SECOND;
  // Seconds into the current day. A counter of 100000 gives day 1 and r 13600, hence hour 3 and
  // min 46.
  const int r = s - day * DAY_SECOND;
  hour = r / HOUS_SECOND;
  min = (r - hour * HOUS_SECOND) / MIN_SECOND;
}

void GameDateTime::CalculateNightBuff() {
  PlayerVo* player = PlayerVo::GetCurrentPlayerVo();
  if (player == nullptr) {
    eng::Log::Warning("GameDateTime: no current player record for the night buff");
    return;
  }
  const bool isDay = hour >= NIGHT_END_HOUR && hour < NIGHT_START_HOUR;
  const bool hasBuff = player->HasBuff(GlobalConfig::BUFF_ID_IN_NIGHT);
  // Acts only when the hour and the buff disagree, so repeated calls during one night add nothing
  // twice.
  if (!isDay && !hasBuff) {
    player->AddBuffVo(BuffVo(GlobalConfig::BUFF_ID_IN_NIGHT));
  } else if (isDay && hasBuff) {
    player->RemoveBuffVo(GlobalConfig::BUFF_ID_IN_NIGHT);
  }
}

float GameDateTime::GetHour(int seconds) { return static_cast<float>(seconds / 3600.0); }

IJsonSerializable::Json GameDateTime::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_SECOND_FROM_START] = secondFromStart;
  return json;
}

void GameDateTime::FromJsonObject(const Json& json) {
  const RecordJson read("GameDateTime");
  // The clock never runs backwards in play; a negative counter is damage.
  secondFromStart = read.Count(json, KEY_SECOND_FROM_START, 0);
}

std::string GameDateTime::ToString() const { return fmt::format("{0} 天  {1} 小时  {2} 分钟", day, hour, min); }
