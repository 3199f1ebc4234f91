/*
 * Fixes the order in which a building object's record is written and read, and leaves the subclass
 * part to the virtual Sub methods.
 */
#include "game/data/records/BuildingStuffVoBasic.h"

#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

IJsonSerializable::Json BuildingStuffVoBasic::ToJsonObject() const {
  Json json = RecordJson::NewObject(MAX_MEMBERS);
  // The JSON object keeps insertion order, so this call has to stay ahead of the base members.
  SubToJsonObject(json);
  json[KEY_POS_V3] = RecordJson::Vector3ToJson(posV3);
  json[KEY_LOCAL_SCALE_V3] = RecordJson::Vector3ToJson(localScaleV3);
  json[KEY_PREFAB_ID] = prefabID;
  json[KEY_UID] = UID;
  // A subclass that did not override GetVoClassName would be saved under the basic code and come
  // back as a plain base record.
  json[KEY_CLASS] = GetVoClassName();
  return json;
}

void BuildingStuffVoBasic::FromJsonObject(const Json& json) {
  SubFromJsonObject(json);
  const RecordJson read("BuildingStuffVoBasic");
  posV3 = read.Vector3(json, KEY_POS_V3);
  // A damaged scale takes the same (1, 1, 1) as a missing one, not the zero
  // vector, which would make the object invisible.
  localScaleV3 =
      read.Object(json, KEY_LOCAL_SCALE_V3) != nullptr ? read.Vector3(json, KEY_LOCAL_SCALE_V3) : eng::Vector3::one();
  prefabID = read.String(json, KEY_PREFAB_ID, "");
  UID = read.String(json, KEY_UID, "");
}

void BuildingStuffVoBasic::SubToJsonObject(Json&) const {}

void BuildingStuffVoBasic::SubFromJsonObject(const Json&) {}

const char* BuildingStuffVoBasic::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_BASIC; }

// Copies only the base part, so a subclass without its own override would lose its members in the
// save's copy.
std::shared_ptr<BuildingStuffVoBasic> BuildingStuffVoBasic::Clone() const {
  return std::make_shared<BuildingStuffVoBasic>(*this);
}
