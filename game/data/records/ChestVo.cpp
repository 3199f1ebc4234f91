/*
 * Keeps the item stacks of a chest and their saved form. Adding merges into an existing stack when
 * the item configuration allows it and otherwise appends a new one, while taking works on the
 * stack object itself and drops it once used up. Both finish with a deferred change broadcast.
 */
#include "game/data/records/ChestVo.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/BuildingStuffVoFactory.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/RecordJson.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Callers add in long long and cut the result here, so 2147483647 + 1 stays 2147483647 instead of
// overflowing.
int ClampToInt(long long n) {
  return static_cast<int>(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ChestVo::AddItemVoNumInChest(const ItemPtr& vo, int addNum) {
  if (!vo) {
    eng::Log::Error("ChestVo.AddItemVoNumInChest: no item stack");
    return;
  }
  const MetaItem* meta = MetaItemConfig::instance().GetMetaItemByID(vo->metaID);
  ItemPtr held;
  // An id without configuration is treated like one that cannot overlay and gets a stack of its
  // own.
  if (meta != nullptr && MetaItemConfig::IsItemCanOverlay(*meta)) {
    auto it = std::find_if(itemVoList.begin(), itemVoList.end(),
                           [&](const ItemPtr& s) { return s && s->metaID == vo->metaID; });
    if (it != itemVoList.end()) held = *it;
  }
  if (held) {
    held->num = ClampToInt(static_cast<long long>(held->num) + addNum);
  } else {
    ItemPtr added = ItemVo::GetNewOne(vo->metaID);
    // The list receives this new record, not vo. Only the id and durability are taken over, and
    // vo's num is left for the caller to reduce.
    added->durability = vo->durability;
    added->num = addNum;
    itemVoList.push_back(std::move(added));
  }
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::CHEST_VO_CHANGE);
}

void ChestVo::SubItemVoNumInChest(const ItemPtr& vo, int subNum) {
  if (!vo) {
    eng::Log::Error("ChestVo.SubItemVoNumInChest: no item stack");
    return;
  }
  // The sign of subNum is ignored: from a stack of 5, both 2 and -2 leave 3. Widening before llabs
  // matters for the lowest int, whose absolute value does not fit an int.
  vo->num = ClampToInt(static_cast<long long>(vo->num) - std::llabs(static_cast<long long>(subNum)));
  if (vo->num < 0) {
    eng::Log::Info(fmt::format("Item ID: {0} not enough, sub num is {1} result is {2}", vo->metaID, subNum, vo->num));
  }
  // Taking 5 from a stack of 3 leaves vo->num at -2: the shortage is logged and the stack is still
  // removed.
  if (vo->num <= 0) {
    // Searches by pointer, so vo must be the chest's own stack object; another stack with the same
    // id is reduced but not found here.
    auto it = std::find(itemVoList.begin(), itemVoList.end(), vo);
    if (it != itemVoList.end()) {
      itemVoList.erase(it);
    } else {
      eng::Log::Error("the item try to sub num is not in bag ID: " + vo->metaID);
    }
  }
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::CHEST_VO_CHANGE);
}

void ChestVo::SubToJsonObject(Json& json) const {
  json[KEY_IS_REMOVED] = isRemoved;
  json[KEY_IS_EXTRA_GAIN_CHEST] = isExtraGainChest;
  Json items = Json::array();
  for (const ItemPtr& vo : itemVoList) {
    if (vo && vo->IsValid()) items.push_back(vo->ToJsonObject());
  }
  json[KEY_ITEM_VO_LIST] = std::move(items);
}

// Appends to itemVoList without clearing it, so it expects a newly made record.
void ChestVo::SubFromJsonObject(const Json& json) {
  const RecordJson read("ChestVo");
  isRemoved = read.Bool(json, KEY_IS_REMOVED, true);
  isExtraGainChest = read.Bool(json, KEY_IS_EXTRA_GAIN_CHEST, false);
  if (const Json* items = read.Array(json, KEY_ITEM_VO_LIST)) {
    for (const auto& element : *items) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_ITEM_VO_LIST, "element is not an object, skipped");
        continue;
      }
      auto vo = std::make_shared<ItemVo>();
      vo->FromJsonObject(element);
      itemVoList.push_back(std::move(vo));
    }
  }
}

const char* ChestVo::GetVoClassName() const { return BuildingStuffVoFactory::CLASS_CHEST_VO; }

std::shared_ptr<BuildingStuffVoBasic> ChestVo::Clone() const {
  // This copies only the shared pointers. The loop then gives each stack its own ItemVo, so later
  // changes to the chest's counts do not reach the copy.
  auto copy = std::make_shared<ChestVo>(*this);
  for (ItemPtr& item : copy->itemVoList) {
    if (item) item = std::make_shared<ItemVo>(*item);
  }
  return copy;
}
