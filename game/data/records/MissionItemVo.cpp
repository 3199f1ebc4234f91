/*
 * Saves and loads the one field a mission item adds to its base record, and lets code that holds
 * only a base pointer copy it or ask its class name.
 */
#include "game/data/records/MissionItemVo.h"

#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

void MissionItemVo::SubToJsonObject(Json& json) const { json[KEY_META_ID] = metaID; }

void MissionItemVo::SubFromJsonObject(const Json& json) {
  const RecordJson read("MissionItemVo");
  metaID = read.String(json, KEY_META_ID, "");
}

const char* MissionItemVo::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_MISSION_ITEM_VO; }

std::shared_ptr<BuildingStuffVoBasic> MissionItemVo::Clone() const { return std::make_shared<MissionItemVo>(*this); }
