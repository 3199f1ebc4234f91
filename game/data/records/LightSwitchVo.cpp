/*
 * Adds two flags to the common building-stuff record and supplies their saving, loading, class
 * name and copying.
 */
#include "game/data/records/LightSwitchVo.h"

#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

void LightSwitchVo::SubToJsonObject(Json& json) const {
  json[KEY_IS_ON] = isOn;
  json[KEY_IS_WORKING] = isWorking;
}

void LightSwitchVo::SubFromJsonObject(const Json& json) {
  const RecordJson read("LightSwitchVo");
  // A flag missing from the save reads as false, whatever the object held before.
  isOn = read.Bool(json, KEY_IS_ON, false);
  isWorking = read.Bool(json, KEY_IS_WORKING, false);
}

const char* LightSwitchVo::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_LIGHT_SWITCH_VO; }

// The copy constructor takes the base part along, so fields added later are copied too.
std::shared_ptr<BuildingStuffVoBasic> LightSwitchVo::Clone() const { return std::make_shared<LightSwitchVo>(*this); }
