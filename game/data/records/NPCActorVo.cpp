/*
 * Keeps an NPC's trade stock and moves the record to and from JSON. The stock is filled from the
 * NPC table or read from a save, and SubItemVo then takes from it. Saving and loading handle the
 * NPC's own members first, then pass the same JSON object to ActorVo.
 */
#include "game/data/records/NPCActorVo.h"

#include "game/data/config/MetaNpcConfig.h"
#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

void NPCActorVo::InitNpcTradeList() {
  // Cleared before the lookup, so an unknown npcMetaID leaves no stock of an earlier NPC behind.
  tradeItemList = {};
  const MetaNpcInfo* info = MetaNpcConfig::instance().GetNpcInfo(npcMetaID);
  if (info == nullptr) return;
  for (const MetaNpcTradeItemInfo& row : info->tradeItemList) {
    ItemPtr vo = ItemVo::GetNewOne(row.metaID);
    vo->num = row.num;
    tradeItemList.push_back(std::move(vo));
  }
}

void NPCActorVo::SubItemVo(const std::string& metaID, int num) {
  auto it = std::find_if(tradeItemList.begin(), tradeItemList.end(),
                         [&](const ItemPtr& vo) { return vo && vo->metaID == metaID; });
  if (it == tradeItemList.end()) return;
  // Worked out in long long because num is signed: 5 less 2 leaves 3, 5 less 5 removes the stack,
  // and 5 less -2 gives 7, capped at the largest int.
  const long long left = static_cast<long long>((*it)->num) - num;
  if (left <= 0) {
    tradeItemList.erase(it);
    return;
  }
  (*it)->num = static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
}

void NPCActorVo::SubToJsonObject(Json& json) const {
  json[KEY_NPC_META_ID] = npcMetaID;
  json[KEY_IS_ATTACK_PLAYER] = isAttackPlayer;
  json[KEY_RELATIONSHIP] = relationship;
  Json items = Json::array();
  for (const ItemPtr& vo : tradeItemList) {
    if (vo) items.push_back(vo->ToJsonObject());
  }
  json[KEY_TRADE_ITEM_LIST] = std::move(items);
  ActorVo::SubToJsonObject(json);
}

void NPCActorVo::SubFromJsonObject(const Json& json) {
  const RecordJson read("NPCActorVo");
  npcMetaID = read.String(json, KEY_NPC_META_ID, "");
  isAttackPlayer = read.Bool(json, KEY_IS_ATTACK_PLAYER, true);
  relationship = read.Count(json, KEY_RELATIONSHIP, 0);
  // Without a stored array the present stock stays; with one it is replaced, not appended to.
  if (const Json* items = read.Array(json, KEY_TRADE_ITEM_LIST)) {
    tradeItemList = {};
    for (const auto& element : *items) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_TRADE_ITEM_LIST, "element is not an object, skipped");
        continue;
      }
      auto vo = std::make_shared<ItemVo>();
      vo->FromJsonObject(element);
      tradeItemList.push_back(std::move(vo));
    }
  }
  ActorVo::SubFromJsonObject(json);
}

const char* NPCActorVo::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_NPC_ACTOR_VO; }

std::shared_ptr<BuildingStuffVoBasic> NPCActorVo::Clone() const {
  auto copy = std::make_shared<NPCActorVo>(*this);
  // Copying the record copies only the pointers, so without this loop a trade on one record would
  // change the counts of the other.
  for (ItemPtr& item : copy->tradeItemList) {
    if (item) item = std::make_shared<ItemVo>(*item);
  }
  return copy;
}
