/*
 * Writes a rank entry as a two-member object and reads it back, with NO_NAME for an absent name
 * and 0 for a negative time.
 */
#include "game/data/records/RankVo.h"

#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

IJsonSerializable::Json RankVo::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_NAME] = name;
  json[KEY_TIME] = time;
  return json;
}

void RankVo::FromJsonObject(const Json& json) {
  const RecordJson read("RankVo");
  name = read.String(json, KEY_NAME, NO_NAME);
  time = read.Count(json, KEY_TIME, 0);
}
