/*
 * Saves, loads and copies the single field this record adds to its base.
 */
#include "game/data/records/ThrowableBlockVo.h"

#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

void ThrowableBlockVo::SubToJsonObject(Json& json) const { json[KEY_BLOOD] = blood; }

void ThrowableBlockVo::SubFromJsonObject(const Json& json) {
  const RecordJson read("ThrowableBlockVo");
  // Read with Int rather than Count, so a saved negative value such as -1 is kept as it is and not
  // logged.
  blood = read.Int(json, KEY_BLOOD, 0);
}

const char* ThrowableBlockVo::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_THROW_ABLE_BLOCK_VO; }

std::shared_ptr<BuildingStuffVoBasic> ThrowableBlockVo::Clone() const {
  return std::make_shared<ThrowableBlockVo>(*this);
}
