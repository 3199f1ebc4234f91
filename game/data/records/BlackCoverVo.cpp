/*
 * Adds one flag to the base building record. BuildingStuffVoBasic calls the two Sub methods while
 * writing and reading, and the class code lets the factory make this type again on load.
 */
#include "game/data/records/BlackCoverVo.h"

#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

void BlackCoverVo::SubToJsonObject(Json& json) const { json[KEY_IS_HIDE] = isHide; }

void BlackCoverVo::SubFromJsonObject(const Json& json) {
  const RecordJson read("BlackCoverVo");
  isHide = read.Bool(json, KEY_IS_HIDE, false);
}

const char* BlackCoverVo::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_BLACK_COVER_VO; }

std::shared_ptr<BuildingStuffVoBasic> BlackCoverVo::Clone() const { return std::make_shared<BlackCoverVo>(*this); }
