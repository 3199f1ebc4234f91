/*
 * Holds the state of one run and moves it to and from JSON. Crafting rules look a product up by id
 * and pick the multiplier or double chance of its item type, while workshop levels are picked by
 * type name. Talk history and garden plots are lists searched from the front, and both grow only
 * when no match is found. Saving writes a fixed set of keys; loading reads the plain values first,
 * then the nested records, and leaves the lists to ReadLists.
 */
#include "game/data/records/GameVo.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/RecordJson.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// A multiplier of 1 leaves a cost as it is; below 0 it would pay the player.
float ReadCostPercent(const RecordJson& read, const IJsonSerializable::Json& json, const char* key) {
  // A missing key gives 1. Zero passes the test below and makes the cost free, while -0.5 is
  // logged and becomes 1.
  const float value = read.Float(json, key, 1.0f);
  if (value >= 0.0f) return value;
  read.LogBadValue(key, "negative cost multiplier");
  return 1.0f;
}

// Returns null for an unknown id after logging it, so each caller has to supply its own neutral
// result: 1 for a cost, 0 for a chance.
const MetaItem* FindProduct(const std::string& finalItemMetaID) {
  const MetaItem* meta = MetaItemConfig::instance().GetMetaItemByID(finalItemMetaID);
  if (meta == nullptr) eng::Log::Error("Unknow npcMetaID: " + finalItemMetaID);
  return meta;
}

void LogUnknownItemType(const MetaItem& meta) {
  eng::Log::Error("Unknow item type: " + std::to_string(static_cast<int>(meta.type)));
}

}  // namespace

// The chest exists from construction on, so a run that loads no storage box still has an empty one
// to use.
GameVo::GameVo() : storageBox(std::make_shared<ChestVo>()) {}

void GameVo::TryToAddHistory(const std::string& metaID, int type) {
  if (metaID.empty()) {
    eng::Log::Error("GameVo.TryToAddHistory: empty id refused");
    return;
  }
  // Only the id is compared. A second call with the same id but another type changes nothing,
  // keeps the first time stamp and sends no event.
  if (IsHaveTalkHistory(metaID)) return;
  TalkHistoryVo vo;
  vo.type = type;
  vo.time = date.secondFromStart;
  vo.metaID = metaID;
  talkHistoryVoList.push_back(std::move(vo));
  // Sent after the append, so a listener that reads the history at once finds the new entry.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::MISSION_HISTORY_VO_CHANGE);
}

bool GameVo::IsHaveTalkHistory(const std::string& metaID) const {
  return std::any_of(talkHistoryVoList.begin(), talkHistoryVoList.end(),
                     [&](const TalkHistoryVo& vo) { return vo.metaID == metaID; });
}

float GameVo::GetItemCostPercent(const std::string& finalItemMetaID) const {
  const MetaItem* meta = FindProduct(finalItemMetaID);
  if (meta == nullptr) return 1.0f;
  // There is no default case: a type value outside the enum drops out of the switch to the log
  // call and the neutral 1.
  switch (meta->type) {
    case MetaItem::ITEM_TYPE::MATERIAL:
      return materialTypeCostPercent;
    case MetaItem::ITEM_TYPE::EQUIPMENT:
      return equipSubTypeCostPercent;
    case MetaItem::ITEM_TYPE::THROWABLE:
    case MetaItem::ITEM_TYPE::WEAPON:
      return weaponSubTypeCostPercent;
    case MetaItem::ITEM_TYPE::FOOD:
      return foodSubTypeCostPercent;
  }
  LogUnknownItemType(*meta);
  return 1.0f;
}

int GameVo::GetDoubelGainPercent(const std::string& finalItemMetaID) const {
  const MetaItem* meta = FindProduct(finalItemMetaID);
  if (meta == nullptr) return 0;
  // Food has its own chance; the other four types share the tool workshop's. A weapon with
  // skillToolWorkShopDoublePercent at 20 therefore gets 20, whatever the food percent is.
  switch (meta->type) {
    case MetaItem::ITEM_TYPE::MATERIAL:
    case MetaItem::ITEM_TYPE::EQUIPMENT:
    case MetaItem::ITEM_TYPE::THROWABLE:
    case MetaItem::ITEM_TYPE::WEAPON:
      return skillToolWorkShopDoublePercent;
    case MetaItem::ITEM_TYPE::FOOD:
      return skillFoodWorkShopDoublePercent;
  }
  LogUnknownItemType(*meta);
  return 0;
}

int GameVo::GetWorkshopLevelByType(const std::string& type) const {
  if (type == MetaWorkshopConfig::WORKSHOP_TYPE_FOOD) return foodWorkshopLevel;
  if (type == MetaWorkshopConfig::WORKSHOP_TYPE_BED) return bedWorkshopLevel;
  if (type == MetaWorkshopConfig::WORKSHOP_TYPE_TOOL) return toolWorkshopLevel;
  eng::Log::Error("unknow workshop type: " + type);
  return 0;
}

// Stores the level as given, with no range check. The names tested here have to match those in
// GetWorkshopLevelByType, or a level could be set that can't be read back.
void GameVo::SetWorkshopLevelByType(const std::string& type, int level) {
  if (type == MetaWorkshopConfig::WORKSHOP_TYPE_FOOD) {
    foodWorkshopLevel = level;
  } else if (type == MetaWorkshopConfig::WORKSHOP_TYPE_BED) {
    bedWorkshopLevel = level;
  } else if (type == MetaWorkshopConfig::WORKSHOP_TYPE_TOOL) {
    toolWorkshopLevel = level;
  } else {
    eng::Log::Error("unknow workshop type: " + type);
  }
}

std::shared_ptr<GardenVo> GameVo::GetOrCreateGardenVo(int index) {
  // Matches the plot's own index, not its position in the list. With plots 2 and 0 stored in that
  // order, asking for 0 returns the second element. Null entries are skipped.
  auto it = std::find_if(gardenVoList.begin(), gardenVoList.end(),
                         [&](const std::shared_ptr<GardenVo>& vo) { return vo && vo->index == index; });
  if (it != gardenVoList.end()) return *it;
  // The list and the caller share the new plot, so what the caller changes in it is what gets
  // saved.
  gardenVoList.push_back(GardenVo::GetNewOne(index));
  return gardenVoList.back();
}

IJsonSerializable::Json GameVo::ToJsonObject() const {
  // 27 is the number of members written below, 23 single values and records plus 4 lists. Adding a
  // key means raising it too, so that the object need not grow and copy what it already holds.
  Json json = RecordJson::NewObject(27);
  json[KEY_BED_WORKSHOP_LEVEL] = bedWorkshopLevel;
  json[KEY_FOOD_WORKSHOP_LEVEL] = foodWorkshopLevel;
  json[KEY_TOOL_WORKSHOP_LEVEL] = toolWorkshopLevel;
  json[KEY_ENERGY_COST_PERCENT] = energyCostPercent;
  json[KEY_HUNGRY_COST_PERCENT] = hungryCostPercent;
  json[KEY_WEAPON_SUB_TYPE_COST_PERCENT] = weaponSubTypeCostPercent;
  json[KEY_EQUIP_SUB_TYPE_COST_PERCENT] = equipSubTypeCostPercent;
  json[KEY_FOOD_SUB_TYPE_COST_PERCENT] = foodSubTypeCostPercent;
  json[KEY_MATERIAL_TYPE_COST_PERCENT] = materialTypeCostPercent;
  json[KEY_IS_VALID_DATA] = isValidData;
  json[KEY_PLAYER_CHARACTER_TYPE] = playerCharacterType;
  json[KEY_REBORN_TIME] = rebornTime;
  json[KEY_NPC_DEAD_NUM] = npcDeadNum;
  json[KEY_PLAY_IAD_REWARD_TIME] = playIADRewardTime;
  json[KEY_DATE] = date.ToJsonObject();
  json[KEY_SWITCH_VO] = switchVo.ToJsonObject();
  // A null chest is written as a fresh one, so the key is present in every save.
  json[KEY_STORAGE_BOX] = storageBox ? storageBox->ToJsonObject() : ChestVo().ToJsonObject();
  json[KEY_SKILL_SEARCH_CHEST_EXTRA_GAIN_PERCENT] = skillSearchChestExtraGainPercent;
  json[KEY_SKILL_TOOL_WORK_SHOP_DOUBLE_PERCENT] = skillToolWorkShopDoublePercent;
  json[KEY_SKILL_FOOD_WORK_SHOP_DOUBLE_PERCENT] = skillFoodWorkShopDoublePercent;
  json[KEY_SKILL_EAT_EXTRA_GAIN_PERCENT] = skillEatExtraGainPercent;
  json[KEY_SKILL_CRITICAL_RATE] = skillCriticalRate;
  json[KEY_IS_FIRST_TIME_GAME] = isFirstTimeGame;

  Json usedNpcs = Json::array();
  // Each id is wrapped in an object with one member, the shape ReadLists expects; a bare string
  // would be skipped on loading.
  for (const std::string& id : alreadyUsedNpcIDList) usedNpcs.push_back(Json{{KEY_USED_NPC_ID, id}});
  json[KEY_ALREADY_USED_NPC_ID_LIST] = std::move(usedNpcs);

  Json bought = Json::array();
  for (const BuyShopItemTimeVo& vo : buyShopItemTimeVoList) bought.push_back(vo.ToJsonObject());
  json[KEY_BUY_SHOP_ITEM_TIME_VO_LIST] = std::move(bought);

  Json history = Json::array();
  for (const TalkHistoryVo& vo : talkHistoryVoList) {
    // Invalid entries are left out here and tested again on reading, so a save edited or damaged
    // in between can't bring them in.
    if (vo.IsValid()) history.push_back(vo.ToJsonObject());
  }
  json[KEY_TALK_HISTORY_VO_LIST] = std::move(history);

  Json gardens = Json::array();
  for (const std::shared_ptr<GardenVo>& vo : gardenVoList) {
    if (vo) gardens.push_back(vo->ToJsonObject());
  }
  json[KEY_GARDEN_VO_LIST] = std::move(gardens);
  return json;
}

// Plain values are overwritten, a nested record keeps its present state when its key is missing,
// and the lists are appended to. Call it on a newly made GameVo, since a second load into the same
// one would double the lists.
void GameVo::FromJsonObject(const Json& json) {
  const RecordJson read("GameVo");
  bedWorkshopLevel = read.Count(json, KEY_BED_WORKSHOP_LEVEL, 0);
  foodWorkshopLevel = read.Count(json, KEY_FOOD_WORKSHOP_LEVEL, 0);
  toolWorkshopLevel = read.Count(json, KEY_TOOL_WORKSHOP_LEVEL, 0);
  energyCostPercent = ReadCostPercent(read, json, KEY_ENERGY_COST_PERCENT);
  hungryCostPercent = ReadCostPercent(read, json, KEY_HUNGRY_COST_PERCENT);
  weaponSubTypeCostPercent = ReadCostPercent(read, json, KEY_WEAPON_SUB_TYPE_COST_PERCENT);
  equipSubTypeCostPercent = ReadCostPercent(read, json, KEY_EQUIP_SUB_TYPE_COST_PERCENT);
  foodSubTypeCostPercent = ReadCostPercent(read, json, KEY_FOOD_SUB_TYPE_COST_PERCENT);
  materialTypeCostPercent = ReadCostPercent(read, json, KEY_MATERIAL_TYPE_COST_PERCENT);
  // CHARACTER_TYPE_NUM is the exclusive upper bound, so 0, 1 and 2 are heroes and a saved 3 falls
  // back to 0.
  playerCharacterType = read.Index(json, KEY_PLAYER_CHARACTER_TYPE, CHARACTER_TYPE_NUM, 0);
  npcDeadNum = read.Count(json, KEY_NPC_DEAD_NUM, 0);
  skillSearchChestExtraGainPercent = read.Count(json, KEY_SKILL_SEARCH_CHEST_EXTRA_GAIN_PERCENT, 0);
  skillToolWorkShopDoublePercent = read.Count(json, KEY_SKILL_TOOL_WORK_SHOP_DOUBLE_PERCENT, 0);
  skillFoodWorkShopDoublePercent = read.Count(json, KEY_SKILL_FOOD_WORK_SHOP_DOUBLE_PERCENT, 0);
  skillEatExtraGainPercent = read.Count(json, KEY_SKILL_EAT_EXTRA_GAIN_PERCENT, 0);
  skillCriticalRate = read.Count(json, KEY_SKILL_CRITICAL_RATE, 0);
  isFirstTimeGame = read.Bool(json, KEY_IS_FIRST_TIME_GAME, false);
  isValidData = read.Bool(json, KEY_IS_VALID_DATA, false);
  rebornTime = read.Count(json, KEY_REBORN_TIME, 0);
  playIADRewardTime = read.Count(json, KEY_PLAY_IAD_REWARD_TIME, 0);

  if (const Json* clock = read.Object(json, KEY_DATE)) {
    date.FromJsonObject(*clock);
    // The clock loads its counter only, so day, hour and min would otherwise still show the old
    // time. Recalculate touches no buffs, which keeps loading free of effects on the player
    // record.
    date.Recalculate();
  }
  if (const Json* switches = read.Object(json, KEY_SWITCH_VO)) switchVo.FromJsonObject(*switches);
  if (const Json* box = read.Object(json, KEY_STORAGE_BOX)) {
    if (!storageBox) storageBox = std::make_shared<ChestVo>();
    // Fills the existing chest instead of swapping the pointer, so whoever already shares it sees
    // the loaded contents.
    storageBox->FromJsonObject(*box);
  }
  ReadLists(json);
}

// Reads the four lists with the same tolerance: a missing list adds nothing, and a bad element is
// logged and skipped while its neighbours are kept. Elements are appended in saved order.
void GameVo::ReadLists(const Json& json) {
  const RecordJson read("GameVo");
  if (const Json* list = read.Array(json, KEY_ALREADY_USED_NPC_ID_LIST)) {
    for (const Json& element : *list) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_ALREADY_USED_NPC_ID_LIST, "element is not an object, skipped");
        continue;
      }
      // Elements without an id add nothing.
      auto id = element.find(KEY_USED_NPC_ID);
      if (id == element.end() || id->is_null()) continue;
      // get<std::string>() throws on any other type, and loading a record must not throw, so the
      // type is tested first.
      if (!id->is_string()) {
        read.LogBadValue(KEY_ALREADY_USED_NPC_ID_LIST, "npc id is not a text, skipped");
        continue;
      }
      alreadyUsedNpcIDList.push_back(id->get<std::string>());
    }
  }
  if (const Json* list = read.Array(json, KEY_BUY_SHOP_ITEM_TIME_VO_LIST)) {
    for (const Json& element : *list) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_BUY_SHOP_ITEM_TIME_VO_LIST, "element is not an object, skipped");
        continue;
      }
      BuyShopItemTimeVo vo;
      vo.FromJsonObject(element);
      buyShopItemTimeVoList.push_back(std::move(vo));
    }
  }
  if (const Json* list = read.Array(json, KEY_TALK_HISTORY_VO_LIST)) {
    for (const Json& element : *list) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_TALK_HISTORY_VO_LIST, "element is not an object, skipped");
        continue;
      }
      TalkHistoryVo vo;
      vo.FromJsonObject(element);
      // An invalid entry is dropped without a log line, unlike an element of the wrong shape.
      if (vo.IsValid()) talkHistoryVoList.push_back(std::move(vo));
    }
  }
  if (const Json* list = read.Array(json, KEY_GARDEN_VO_LIST)) {
    for (const Json& element : *list) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_GARDEN_VO_LIST, "element is not an object, skipped");
        continue;
      }
      // Indexes are not checked for duplicates. If two saved plots carry the same one, both stay
      // in the list and GetOrCreateGardenVo returns the earlier.
      auto vo = std::make_shared<GardenVo>();
      vo->FromJsonObject(element);
      gardenVoList.push_back(std::move(vo));
    }
  }
}
