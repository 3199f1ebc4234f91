/*
 * Holds a building's map data and two lists of object records, and moves both to and from JSON.
 * Scene code adds and removes records through the list methods, lookups go through FindByUID or
 * the NPC search, and the discovered rate is worked out from the chests in the passive list. Clone
 * makes a separate deep copy, because the records in the lists are shared with live objects.
 */
#include "game/data/records/BuildingVo.h"

#include "engine/core/Log.h"
#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

void BuildingVo::AddActiveCreateStuffVo(StuffPtr vo) {
  if (!vo) {
    eng::Log::Error("BuildingVo.AddActiveCreateStuffVo: no record");
    return;
  }
  allActiveCreateStuffList.push_back(std::move(vo));
}

void BuildingVo::AddPassiveCreateStuffVo(StuffPtr vo) {
  if (!vo) {
    eng::Log::Error("BuildingVo.AddPassiveCreateStuffVo: no record");
    return;
  }
  allPassiveCreateStuffList.push_back(std::move(vo));
}

void BuildingVo::TryToRemoveFromActiveStuffVo(const BuildingStuffVoBasic* vo) {
  // Without this return a null argument would match a null entry in the list and erase it.
  if (vo == nullptr) return;
  // Compares addresses, not UIDs, so a different record with the same UID stays.
  auto it = std::find_if(allActiveCreateStuffList.begin(), allActiveCreateStuffList.end(),
                         [&](const StuffPtr& held) { return held.get() == vo; });
  if (it != allActiveCreateStuffList.end()) allActiveCreateStuffList.erase(it);
}

// The result points into one of the lists and is valid only until that list changes;
// GetStuffVoByUID copies the shared pointer out at once.
const BuildingVo::StuffPtr* BuildingVo::FindByUID(const std::string& uid) const {
  for (const std::vector<StuffPtr>* list : {&allActiveCreateStuffList, &allPassiveCreateStuffList}) {
    for (const StuffPtr& vo : *list) {
      if (vo && vo->UID == uid) return &vo;
    }
  }
  return nullptr;
}

std::shared_ptr<NPCActorVo> BuildingVo::GetNpcActorVoByMetaID(const std::string& metaID) const {
  for (const StuffPtr& vo : allPassiveCreateStuffList) {
    // Null entries and records of other classes both cast to null and are passed over by the next
    // test.
    auto npc = std::dynamic_pointer_cast<NPCActorVo>(vo);
    if (npc && npc->npcMetaID == metaID) return npc;
  }
  eng::Log::Error("Can't find NPCActor with metaID " + metaID + " in current scene");
  return nullptr;
}

// Counts the passive list's chests and those marked isRemoved, then turns the share into a whole
// percent. Chests in the active list do not count.
void BuildingVo::CalculateDiscoveredRate() {
  int total = 0;
  int finish = 0;
  for (const StuffPtr& vo : allPassiveCreateStuffList) {
    const auto* chest = dynamic_cast<const ChestVo*>(vo.get());
    if (chest == nullptr) continue;
    ++total;
    if (chest->isRemoved) ++finish;
  }
  // With no chests, finish == total would hold as 0 == 0 and the rate would jump to 100.
  if (total == 0) return;
  // Single precision on purpose: 2 of 3 chests is 66.
  const int rate = finish == total ? MAX_DISCOVERED_RATE
                                   : static_cast<int>(std::floor(static_cast<float>(finish) /
                                                                 static_cast<float>(total) * 100.0f));
  // If 2 of 3 chests gave 66 and an unsearched fourth is added, the recount gives 50 and the
  // stored 66 stays.
  if (rate > discoveredRate) discoveredRate = rate;
}

// The copy constructor is deleted, so members are copied one by one. A new saved member has to be
// added here as well, or the copy will carry its default value. Null entries are left out, so a
// copied list can be shorter than its source.
std::shared_ptr<BuildingVo> BuildingVo::Clone() const {
  auto copy = std::make_shared<BuildingVo>();
  copy->isAlreadyGenerate = isAlreadyGenerate;
  for (const auto& [from, to] : {std::pair{&allActiveCreateStuffList, &copy->allActiveCreateStuffList},
                                 std::pair{&allPassiveCreateStuffList, &copy->allPassiveCreateStuffList}}) {
    to->reserve(from->size());
    for (const StuffPtr& vo : *from) {
      // Clone is virtual: a chest record stays a ChestVo and gets its own item stacks.
      if (vo) to->push_back(vo->Clone());
    }
  }
  copy->enemyValue = enemyValue;
  copy->isSetAsSafeHouse = isSetAsSafeHouse;
  copy->metaBuildingType = metaBuildingType;
  copy->tileXNum = tileXNum;
  copy->tileYNum = tileYNum;
  copy->x = x;
  copy->y = y;
  copy->discoveredRate = discoveredRate;
  copy->dropMissionItemIDList = dropMissionItemIDList;
  return copy;
}

IJsonSerializable::Json BuildingVo::StuffListToJson(const std::vector<StuffPtr>& list) {
  Json out = Json::array();
  // Reserves in the underlying array, so the records already written are not moved as the list
  // grows.
  out.get_ref<Json::array_t&>().reserve(list.size());
  for (const StuffPtr& vo : list) {
    if (vo) out.push_back(vo->ToJsonObject());
  }
  return out;
}

IJsonSerializable::Json BuildingVo::ToJsonObject() const {
  // The 12 matches the number of members written below.
  Json json = RecordJson::NewObject(12);
  json[KEY_X] = x;
  json[KEY_Y] = y;
  json[KEY_TILE_X_NUM] = tileXNum;
  json[KEY_TILE_Y_NUM] = tileYNum;
  json[KEY_DISCOVERED_RATE] = discoveredRate;
  json[KEY_META_BUILDING_TYPE] = metaBuildingType;
  json[KEY_IS_ALREADY_GENERATE] = isAlreadyGenerate;
  json[KEY_IS_SET_AS_SAFE_HOUSE] = isSetAsSafeHouse;
  json[KEY_ENEMY_VALUE] = enemyValue;
  Json missionItems = Json::array();
  for (const std::string& id : dropMissionItemIDList) {
    // Each id gets an object of its own, so the ids "p" and "q" become [{"a":"p"},{"a":"q"}].
    // FromJsonObject expects this shape.
    missionItems.emplace_back(RecordJson::NewObject(1))[KEY_DROP_MISSION_ITEM_ID] = id;
  }
  json[KEY_DROP_MISSION_ITEM_ID_LIST] = std::move(missionItems);
  json[KEY_ALL_ACTIVE_CREATE_STUFF_LIST] = StuffListToJson(allActiveCreateStuffList);
  json[KEY_ALL_PASSIVE_CREATE_STUFF_LIST] = StuffListToJson(allPassiveCreateStuffList);
  return json;
}

void BuildingVo::ReadStuffList(const Json& json, const char* key, std::vector<StuffPtr>& list) {
  const RecordJson read("BuildingVo");
  const Json* elements = read.Array(json, key);
  if (elements == nullptr) return;
  for (const Json& element : *elements) {
    // The factory logs a record it cannot make; the rest of the building loads.
    if (StuffPtr vo = BuildingStuffVoFactory::ReadVo(element)) list.push_back(std::move(vo));
  }
}

// Expects a newly made record: numbers, flags and the type are assigned, but the three lists are
// appended to without being cleared, so entries already present would remain.
void BuildingVo::FromJsonObject(const Json& json) {
  const RecordJson read("BuildingVo");
  x = read.Count(json, KEY_X, 0);
  y = read.Count(json, KEY_Y, 0);
  tileXNum = read.Count(json, KEY_TILE_X_NUM, 0);
  tileYNum = read.Count(json, KEY_TILE_Y_NUM, 0);
  discoveredRate = read.Count(json, KEY_DISCOVERED_RATE, 0);
  if (discoveredRate > MAX_DISCOVERED_RATE) {
    read.LogBadValue(KEY_DISCOVERED_RATE, "rate above 100");
    // Falls to 0 rather than 100 because CalculateDiscoveredRate can raise the rate again but
    // never lower it.
    discoveredRate = 0;
  }
  metaBuildingType = read.String(json, KEY_META_BUILDING_TYPE, "");
  isAlreadyGenerate = read.Bool(json, KEY_IS_ALREADY_GENERATE, false);
  isSetAsSafeHouse = read.Bool(json, KEY_IS_SET_AS_SAFE_HOUSE, false);
  enemyValue = read.Count(json, KEY_ENEMY_VALUE, 0);
  if (const Json* ids = read.Array(json, KEY_DROP_MISSION_ITEM_ID_LIST)) {
    for (const Json& element : *ids) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_DROP_MISSION_ITEM_ID_LIST, "element is not an object, skipped");
        // Only the damaged element is dropped; the ids after it are still read.
        continue;
      }
      // An object that lacks the id still adds an entry, the empty string.
      dropMissionItemIDList.push_back(read.String(element, KEY_DROP_MISSION_ITEM_ID, ""));
    }
  }
  ReadStuffList(json, KEY_ALL_ACTIVE_CREATE_STUFF_LIST, allActiveCreateStuffList);
  ReadStuffList(json, KEY_ALL_PASSIVE_CREATE_STUFF_LIST, allPassiveCreateStuffList);
}
