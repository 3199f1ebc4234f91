/*
 * Saves a skill as id and level; on loading, a missing id becomes empty and a negative level is
 * logged and becomes 0.
 */
#include "game/data/records/SkillVo.h"

#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

IJsonSerializable::Json SkillVo::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_ID] = ID;
  json[KEY_LEVEL] = level;
  return json;
}

void SkillVo::FromJsonObject(const Json& json) {
  const RecordJson read("SkillVo");
  ID = read.String(json, KEY_ID, "");
  level = read.Count(json, KEY_LEVEL, 0);
}
