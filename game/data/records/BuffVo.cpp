/*
 * Writes and reads a buff as three members. A missing time falls back to NO_TIME rather than 0,
 * which would be a real game second.
 */
#include "game/data/records/BuffVo.h"

#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

IJsonSerializable::Json BuffVo::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_BUFF_ID] = buffID;
  json[KEY_FINISH_TIME] = finishTime;
  json[KEY_DURATION_TIME] = durationTime;
  return json;
}

void BuffVo::FromJsonObject(const Json& json) {
  const RecordJson read("BuffVo");
  buffID = read.String(json, KEY_BUFF_ID, "");
  finishTime = read.Int(json, KEY_FINISH_TIME, NO_TIME);
  durationTime = read.Int(json, KEY_DURATION_TIME, NO_TIME);
}
