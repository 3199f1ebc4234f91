/*
 * Changes the player's stats within their limits and moves them to and from JSON. Add and Sub
 * clamp through Raised and Lowered, then queue the change event even when the value was already at
 * its limit. AddEnergy and SubEnergy have one more step: they bring the no-energy buff in line,
 * which lives in the current PlayerVo and not here. Loading assigns the fields directly, so it
 * sends no event and touches no buff.
 */
#include "game/data/records/PlayerProperty.h"

#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BuffVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/RecordJson.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

// |n| without overflow at the lowest int.
long long Magnitude(int n) { return n < 0 ? -static_cast<long long>(n) : n; }

// The sum is formed in long long so that it can't overflow before the cap: 90 and -20 with a max
// of 100 make 110, cut to 100.
int Raised(int current, int n, int max) {
  return static_cast<int>(std::min<long long>(static_cast<long long>(current) + Magnitude(n), max));
}

// Stops at 0: 5 lowered by 8 would be -3 and returns 0.
int Lowered(int current, int n) {
  return static_cast<int>(std::max<long long>(static_cast<long long>(current) - Magnitude(n), 0));
}

void AnnounceChange() { QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE); }

}  // namespace

void PlayerProperty::AddBlood(int n) {
  currentBlood = Raised(currentBlood, n, maxBlood);
  AnnounceChange();
}

void PlayerProperty::SubBlood(int n) {
  currentBlood = Lowered(currentBlood, n);
  AnnounceChange();
}

void PlayerProperty::AddHungry(int n) {
  currentHungry = Raised(currentHungry, n, maxHungry);
  AnnounceChange();
}

void PlayerProperty::SubHungry(int n) {
  currentHungry = Lowered(currentHungry, n);
  AnnounceChange();
}

void PlayerProperty::AddEnergy(int n) {
  currentEnergy = Raised(currentEnergy, n, maxEnergy);
  AnnounceChange();
  // Runs after the new value is stored, since the buff is chosen from currentEnergy.
  CalculateEnergyBuff();
}

void PlayerProperty::SubEnergy(int n) {
  currentEnergy = Lowered(currentEnergy, n);
  AnnounceChange();
  CalculateEnergyBuff();
}

void PlayerProperty::SetMaxBlood(int v) {
  if (v == maxBlood) return;
  maxBlood = v;
  // A higher maximum doesn't refill: with blood at 80, a new maximum of 50 gives 50, while 120
  // leaves 80.
  currentBlood = std::min(currentBlood, v);
  AnnounceChange();
}

void PlayerProperty::SetMaxEnergy(int v) {
  if (v == maxEnergy) return;
  maxEnergy = v;
  currentEnergy = std::min(currentEnergy, v);
  AnnounceChange();
}

void PlayerProperty::SetMaxHungry(int v) {
  if (v == maxHungry) return;
  maxHungry = v;
  currentHungry = std::min(currentHungry, v);
  AnnounceChange();
}

void PlayerProperty::SetMaxWeight(int v) {
  if (v == maxWeight) return;
  maxWeight = v;
  AnnounceChange();
}

int PlayerProperty::GetCurrentValue(PROPERTY_TYPE type) const {
  switch (type) {
    case PROPERTY_TYPE::BLOOD:
      return currentBlood;
    case PROPERTY_TYPE::ENERGY:
      return currentEnergy;
    case PROPERTY_TYPE::HUNGRY:
      return currentHungry;
  }
  // Reached only by a number cast to the enum that matches none of its three names.
  throw std::out_of_range("_type");
}

int PlayerProperty::GetMaxValue(PROPERTY_TYPE type) const {
  switch (type) {
    case PROPERTY_TYPE::BLOOD:
      return maxBlood;
    case PROPERTY_TYPE::ENERGY:
      return maxEnergy;
    case PROPERTY_TYPE::HUNGRY:
      return maxHungry;
  }
  throw std::out_of_range("_type");
}

void PlayerProperty::CalculateEnergyBuff() {
  PlayerVo* player = PlayerVo::GetCurrentPlayerVo();
  if (player == nullptr) {
    eng::Log::Warning("PlayerProperty: no current player record for the no-energy buff");
    return;
  }
  // The test uses this object's energy, but the buff goes on the current player's record. HasBuff
  // guards the add because AddBuffVo appends duplicates: energy 3 less 5 gives 0 and adds the
  // buff, another loss at 0 adds nothing, and a gain to 1 removes it.
  if (currentEnergy > 0) {
    player->RemoveBuffVo(GlobalConfig::BUFF_ID_NO_ENERGY);
  } else if (!player->HasBuff(GlobalConfig::BUFF_ID_NO_ENERGY)) {
    player->AddBuffVo(BuffVo(GlobalConfig::BUFF_ID_NO_ENERGY));
  }
}

IJsonSerializable::Json PlayerProperty::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_BASE_MAX_BLOOD] = baseMaxBlood;
  json[KEY_BASE_MAX_ENERGY] = baseMaxEnergy;
  json[KEY_BASE_MAX_HUNGRY] = baseMaxHungry;
  json[KEY_BASE_MAX_WEIGHT] = baseMaxWeight;
  json[KEY_BASE_ATTACK_PERCENT] = baseAttackPercent;
  json[KEY_CURRENT_BLOOD] = currentBlood;
  json[KEY_CURRENT_ENERGY] = currentEnergy;
  json[KEY_CURRENT_HUNGRY] = currentHungry;
  json[KEY_MAX_BLOOD] = maxBlood;
  json[KEY_MAX_ENERGY] = maxEnergy;
  json[KEY_MAX_HUNGRY] = maxHungry;
  json[KEY_MAX_WEIGHT] = maxWeight;
  return json;
}

void PlayerProperty::FromJsonObject(const Json& json) {
  // Stats are never negative; a damaged value takes the fallback.
  const RecordJson read("PlayerProperty");
  baseMaxBlood = read.Count(json, KEY_BASE_MAX_BLOOD, 0);
  baseMaxEnergy = read.Count(json, KEY_BASE_MAX_ENERGY, 0);
  baseMaxHungry = read.Count(json, KEY_BASE_MAX_HUNGRY, 0);
  baseMaxWeight = read.Count(json, KEY_BASE_MAX_WEIGHT, 0);
  baseAttackPercent = read.Count(json, KEY_BASE_ATTACK_PERCENT, DEFAULT_ATTACK_PERCENT);
  currentBlood = read.Count(json, KEY_CURRENT_BLOOD, 0);
  currentEnergy = read.Count(json, KEY_CURRENT_ENERGY, 0);
  currentHungry = read.Count(json, KEY_CURRENT_HUNGRY, 0);
  maxBlood = read.Count(json, KEY_MAX_BLOOD, 0);
  maxEnergy = read.Count(json, KEY_MAX_ENERGY, 0);
  maxHungry = read.Count(json, KEY_MAX_HUNGRY, 0);
  maxWeight = read.Count(json, KEY_MAX_WEIGHT, 0);
}
