/*
 * Adds a door's strength and open state to the base building record.
 */
#include "game/data/records/DoorStuffVo.h"

#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

void DoorStuffVo::SubToJsonObject(Json& json) const {
  json[KEY_BLOOD] = blood;
  json[KEY_IS_OPEN] = isOpen;
}

void DoorStuffVo::SubFromJsonObject(const Json& json) {
  const RecordJson read("DoorStuffVo");
  // Read with Int rather than Count because a broken door may hold a value below 0. A door saved
  // without strength reads as 0, which is broken.
  blood = read.Int(json, KEY_BLOOD, 0);
  isOpen = read.Bool(json, KEY_IS_OPEN, false);
}

const char* DoorStuffVo::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_DOOR_STUFF_VO; }

std::shared_ptr<BuildingStuffVoBasic> DoorStuffVo::Clone() const { return std::make_shared<DoorStuffVo>(*this); }
