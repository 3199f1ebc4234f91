/*
 * Saves and loads a history entry, replacing unusable fields one by one so that the rest survives.
 */
#include "game/data/records/TalkHistoryVo.h"

#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

IJsonSerializable::Json TalkHistoryVo::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_TYPE] = type;
  json[KEY_TIME] = time;
  json[KEY_META_ID] = metaID;
  return json;
}

void TalkHistoryVo::FromJsonObject(const Json& json) {
  const RecordJson read("TalkHistoryVo");
  // A missing type quietly becomes TYPE_DIALOGUE; a saved 3 passes Int and is caught by the check
  // below.
  type = read.Int(json, KEY_TYPE, TYPE_DIALOGUE);
  if (type != TYPE_DIALOGUE && type != TYPE_MISSION_ITEM) {
    read.LogBadValue(KEY_TYPE, "unknown history type");
    type = TYPE_DIALOGUE;
  }
  time = read.Count(json, KEY_TIME, 0);
  metaID = read.String(json, KEY_META_ID, "");
}
