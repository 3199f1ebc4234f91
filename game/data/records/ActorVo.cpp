/*
 * Adds a blood count to the shared record base, with its damage rule, its JSON field and its
 * copying.
 */
#include "game/data/records/ActorVo.h"

#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

void ActorVo::SubBlood(int n) {
  // In 64 bits, so that |INT_MIN| does not overflow.
  const long long left = static_cast<long long>(blood) - std::llabs(static_cast<long long>(n));
  // Blood 30 and n = -50 give -20, stored as 0. The result never exceeds the old blood, so the
  // cast back to int fits.
  blood = static_cast<int>(std::max(0LL, left));
}

void ActorVo::SubToJsonObject(Json& json) const { json[KEY_BLOOD] = blood; }

void ActorVo::SubFromJsonObject(const Json& json) { blood = RecordJson("ActorVo").Count(json, KEY_BLOOD, 0); }

const char* ActorVo::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_ACTOR_VO; }

std::shared_ptr<BuildingStuffVoBasic> ActorVo::Clone() const { return std::make_shared<ActorVo>(*this); }
