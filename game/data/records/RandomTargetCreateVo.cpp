/*
 * Saves, loads and copies the one field this record adds to its base, the prefab id. A missing or
 * non-string id loads as an empty string, and Clone copies the whole object, base fields included.
 */
#include "game/data/records/RandomTargetCreateVo.h"

#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

void RandomTargetCreateVo::SubToJsonObject(Json& json) const { json[KEY_TARGET_PREFAB_ID] = targetPrefabID; }

void RandomTargetCreateVo::SubFromJsonObject(const Json& json) {
  const RecordJson read("RandomTargetCreateVo");
  targetPrefabID = read.String(json, KEY_TARGET_PREFAB_ID, "");
}

const char* RandomTargetCreateVo::GetVoClassName() const {
  return BuildingStuffVoFactory::CLASS_RANDOM_TARGET_CREATE_VO;
}

std::shared_ptr<BuildingStuffVoBasic> RandomTargetCreateVo::Clone() const {
  return std::make_shared<RandomTargetCreateVo>(*this);
}
