/*
 * Keeps a big map actor's record together with the boss record it owns, and copies, saves and
 * reads the two as one. The boss sits behind a shared pointer, which the constructor fills and
 * which Clone and both JSON methods also accept as null.
 */
#include "game/data/records/BigMapActorVo.h"

#include "game/data/records/ActorVo.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

BigMapActorVo::BigMapActorVo() : bossVo(std::make_shared<ActorVo>()) {}

// Copying the object plainly would share bossVo, so damage to one boss would show in both. Clone
// gives the copy a boss of its own.
BigMapActorVo BigMapActorVo::Clone() const {
  BigMapActorVo copy;
  copy.x = x;
  copy.y = y;
  copy.metaID = metaID;
  copy.bossRemainSleepRoundNum = bossRemainSleepRoundNum;
  // An actor record's copy is of its own class.
  copy.bossVo = bossVo ? std::static_pointer_cast<ActorVo>(bossVo->Clone()) : nullptr;
  copy.isPlayedShowTimeCG = isPlayedShowTimeCG;
  return copy;
}

IJsonSerializable::Json BigMapActorVo::ToJsonObject() const {
  Json json = RecordJson::NewObject(6);
  json[KEY_X] = x;
  json[KEY_Y] = y;
  json[KEY_META_ID] = metaID;
  json[KEY_BOSS_REMAIN_SLEEP_ROUND_NUM] = bossRemainSleepRoundNum;
  // A null boss is written as a default ActorVo, so it comes back from a save as a default record,
  // not as null.
  json[KEY_BOSS_VO] = bossVo ? bossVo->ToJsonObject() : ActorVo().ToJsonObject();
  json[KEY_IS_PLAYED_SHOW_TIME_CG] = isPlayedShowTimeCG;
  return json;
}

void BigMapActorVo::FromJsonObject(const Json& json) {
  const RecordJson read("BigMapActorVo");
  x = read.Count(json, KEY_X, 0);
  y = read.Count(json, KEY_Y, 0);
  metaID = read.String(json, KEY_META_ID, "");
  bossRemainSleepRoundNum = read.Count(json, KEY_BOSS_REMAIN_SLEEP_ROUND_NUM, 0);
  // Without a boss object in the JSON, the present boss is left unchanged.
  if (const Json* boss = read.Object(json, KEY_BOSS_VO)) {
    if (!bossVo) bossVo = std::make_shared<ActorVo>();
    bossVo->FromJsonObject(*boss);
  }
  isPlayedShowTimeCG = read.Bool(json, KEY_IS_PLAYED_SHOW_TIME_CG, true);
}
