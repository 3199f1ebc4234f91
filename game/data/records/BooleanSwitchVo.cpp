/*
 * Packs switches into one unsigned word that is saved as a single number. Testing and setting
 * share the mask from BitOf.
 */
#include "game/data/records/BooleanSwitchVo.h"

#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <limits>

// Switch 33 gives 33 % 32 = 1, so it shares mask 2 with switch 1.
std::uint32_t BooleanSwitchVo::BitOf(int n) {
  // Negative numbers wrap the same way, so -1 is switch 31.
  const int bit = ((n % SWITCH_NUM) + SWITCH_NUM) % SWITCH_NUM;
  return std::uint32_t{1} << bit;
}

bool BooleanSwitchVo::HasSwitch(int n) const { return (switchTarget & BitOf(n)) != 0; }

void BooleanSwitchVo::SetSwitch(int n) { switchTarget |= BitOf(n); }

IJsonSerializable::Json BooleanSwitchVo::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_SWITCH_TARGET] = switchTarget;
  return json;
}

void BooleanSwitchVo::FromJsonObject(const Json& json) {
  const RecordJson read("BooleanSwitchVo");
  // Read as long long because a word with bit 31 set, 2147483648 or more, does not fit a signed
  // int.
  const long long value = read.Long(json, KEY_SWITCH_TARGET, 0);
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
    read.LogBadValue(KEY_SWITCH_TARGET, "not a 32-bit switch word");
    switchTarget = 0;
    return;
  }
  switchTarget = static_cast<std::uint32_t>(value);
}
