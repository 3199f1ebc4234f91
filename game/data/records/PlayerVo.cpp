/*
 * Runs the player's bag, slots and buffs, and saves and restores them. Slots share their stacks
 * with bagList, so using up a stack has to clear its slot and weapon selection along with the bag
 * entry; SubItemVoNumInBag does this, and DoubleCheckItemReference then empties slots that no
 * longer match the bag. Durability loss ends in the same path. The current player, the run clock
 * and the stat recalculation come through static hooks shared by all records, so SetHooks has to
 * run before the steps that use them.
 */
#include "game/data/records/PlayerVo.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/RecordJson.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace {

// Widened before negating, as the lowest int has no positive counterpart in int.
long long Magnitude(int n) { return n < 0 ? -static_cast<long long>(n) : n; }

// Holds a result at the int limits: 2147483647 plus 10 stays 2147483647.
int SaturatedInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Later(const char* name) { QuillframeFacade::NOTIFY().LaterBroadcast(name); }

// Compares addresses, not uids, and stops at the first match; the result tells the caller whether
// a slot was emptied.
template <std::size_t N>
bool ClearFirstSlotHolding(std::array<PlayerVo::ItemPtr, N>& slots, const ItemVo* vo) {
  for (auto& slot : slots) {
    if (slot.get() == vo) {
      slot.reset();
      return true;
    }
  }
  return false;
}

template <std::size_t N>
IJsonSerializable::Json LinksToJson(const std::array<PlayerVo::ItemPtr, N>& slots) {
  IJsonSerializable::Json links = IJsonSerializable::Json::array();
  for (std::size_t i = 0; i < N; ++i) {
    // Empty slots are left out, so each link stores its index: weapons in slots 0 and 2 give two
    // links, numbered 0 and 2. Invalid stacks are skipped because the saved bag leaves them out
    // too, and a link to one would find nothing on loading.
    if (!slots[i] || !slots[i]->IsValid()) continue;
    IJsonSerializable::Json link = IJsonSerializable::Json::object();
    link[PlayerVo::KEY_LINK_ITEM_INDEX] = static_cast<int>(i);
    link[PlayerVo::KEY_LINK_ITEM_UID] = slots[i]->uid;
    links.push_back(std::move(link));
  }
  return links;
}

}  // namespace

void PlayerVo::SetHooks(Hooks hooks) {
  mHooks = std::move(hooks);
  static eng::ProcessResetHook processReset(&PlayerVo::ResetHooksForTests);
  processReset.Arm();
}

void PlayerVo::ResetHooksForTests() { mHooks = {}; }

PlayerVo* PlayerVo::GetCurrentPlayerVo() { return mHooks.currentPlayerVo ? mHooks.currentPlayerVo() : nullptr; }

void PlayerVo::AddItemVoNumInBag(const std::string& metaID, int num, int durability) {
  const long long amount = Magnitude(num);
  ItemPtr stack;
  // Only an item that stacks looks for an existing stack, which keeps its own durability; the
  // argument is then unused. With 3 in the bag, a num of -2 makes 5.
  if (MetaItemConfig::instance().IsItemCanOverlay(metaID)) stack = GetBagNoDurabilityItemVoByMetaID(metaID);
  if (stack) {
    stack->num = SaturatedInt(stack->num + amount);
  } else {
    stack = ItemVo::GetNewOne(metaID);
    stack->durability = durability;
    stack->num = SaturatedInt(amount);
    bagList.push_back(stack);
  }
  if (stack->isWear()) Later(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE);
  Later(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE);
}

// vo is taken by value so that the stack outlives its removal from the bag and slots, which may
// hold the last other pointers to it.
void PlayerVo::SubItemVoNumInBag(ItemPtr vo, int num) {
  if (!vo) {
    eng::Log::Error("PlayerVo: no stack to take items from");
    return;
  }
  vo->num = SaturatedInt(vo->num - Magnitude(num));
  if (vo->num < 0) {
    vo->num = 0;
    eng::Log::Info(fmt::format("aYcqeHgnIHmPmKLi,{0},{1},{2}", vo->metaID, num, vo->num));
  }
  if (vo->num == 0) {
    auto it = std::find(bagList.begin(), bagList.end(), vo);
    if (it != bagList.end()) {
      bagList.erase(it);
    } else {
      eng::Log::Error("cLkpdkzxEwDOBuiD" + vo->metaID);
    }
    if (vo->isWear()) {
      // Has to come before the slots are cleared, as the selected weapon is recognised by
      // comparing its slot with vo.
      if (selectWeaponIndex >= 0 && selectWeaponIndex < WEAPON_SLOT_NUM && weaponList[selectWeaponIndex] == vo) {
        selectWeaponIndex = NO_WEAPON_SELECTED;
        Later(NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE);
      }
      const bool cleared = ClearFirstSlotHolding(weaponList, vo.get()) ||
                           ClearFirstSlotHolding(useableItemList, vo.get()) ||
                           ClearFirstSlotHolding(equipmentList, vo.get());
      if (cleared) {
        Later(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE);
        if (mHooks.recalcuatePlayerBasicProperty) {
          // Called once the slot is empty, so that the item no longer counts as worn.
          mHooks.recalcuatePlayerBasicProperty();
        } else {
          eng::Log::Warning("PlayerVo: no rule to recompute the stat maxima");
        }
      }
    }
    DoubleCheckItemReference();
  }
  Later(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE);
}

void PlayerVo::SubItemDurability(ItemPtr vo) {
  if (!vo) {
    eng::Log::Error("fNAFKpcSwZmKvEld");
    return;
  }
  vo->durability -= 1;
  // With durability 1 and count 1, one use empties the stack and it leaves the bag. With count 2,
  // one item stays in the bag at durability 0, and the check below takes the stack out of its
  // weapon slot.
  if (vo->durability <= 0) SubItemVoNumInBag(vo, 1);
  DoubleCheckItemReference();
}

void PlayerVo::DoubleCheckItemReference() {
  // Matches by uid, not by pointer. Durability is tested for weapons alone; the other slots stay
  // filled at durability 0 as long as the bag holds the uid.
  for (auto& slot : weaponList) {
    if (slot && (!IsItemInBag(slot->uid) || slot->durability <= 0)) slot.reset();
  }
  for (auto& slot : useableItemList) {
    if (slot && !IsItemInBag(slot->uid)) slot.reset();
  }
  for (auto& slot : equipmentList) {
    if (slot && !IsItemInBag(slot->uid)) slot.reset();
  }
}

PlayerVo::ItemPtr PlayerVo::GetBagNoDurabilityItemVoByMetaID(const std::string& metaID) const {
  for (const auto& vo : bagList) {
    if (vo->metaID == metaID) return vo;
  }
  return nullptr;
}

// Counts the first stack only: two separate stacks of 1 give 1, not 2.
int PlayerVo::GetBagNoDurabilityItemNumByMetaID(const std::string& metaID) const {
  const ItemPtr vo = GetBagNoDurabilityItemVoByMetaID(metaID);
  return vo ? vo->num : 0;
}

PlayerVo::ItemPtr PlayerVo::GetBagDurabilityItemVo(const std::string& metaID, int durability) const {
  for (const auto& vo : bagList) {
    if (vo->metaID == metaID && vo->durability == durability) return vo;
  }
  return nullptr;
}

bool PlayerVo::IsItemInBag(int uid) const {
  return std::any_of(bagList.begin(), bagList.end(), [uid](const ItemPtr& vo) { return vo->uid == uid; });
}

int PlayerVo::GetBagItemTotalWeight() const {
  long long total = 0;
  for (const auto& vo : bagList) {
    const MetaItem* row = vo->meta();
    if (row == nullptr) continue;
    // Made positive stack by stack, so a negative product can't offset the others: 3 × 2 and -1 ×
    // 4 give 10.
    const long long weight = static_cast<long long>(row->weight) * vo->num;
    total += weight < 0 ? -weight : weight;
  }
  return SaturatedInt(total);
}

void PlayerVo::AddBuffVo(BuffVo vo) {
  buffVoList.push_back(std::move(vo));
  Later(NotifyConfig::BUFF_VO_NUM_CHANGE);
}

void PlayerVo::RemoveBuffVo(const std::string& buffID) {
  // Walks backwards, so an erase shifts only entries already checked and none is skipped.
  for (std::size_t i = buffVoList.size(); i-- > 0;) {
    if (buffVoList[i].buffID == buffID) buffVoList.erase(buffVoList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  Later(NotifyConfig::BUFF_VO_NUM_CHANGE);
}

bool PlayerVo::HasBuff(const std::string& buffID) const {
  return std::any_of(buffVoList.begin(), buffVoList.end(), [&](const BuffVo& b) { return b.buffID == buffID; });
}

BuffVo* PlayerVo::GetBuffVoByID(const std::string& buffID) {
  for (auto& buff : buffVoList) {
    if (buff.buffID == buffID) return &buff;
  }
  return nullptr;
}

void PlayerVo::RecalcuateBuffOnTimeChange() {
  if (!mHooks.runClockSecond) {
    eng::Log::Warning("PlayerVo: no run clock to end timed buffs by");
    return;
  }
  RecalcuateBuffOnTimeChange(mHooks.runClockSecond());
}

void PlayerVo::RecalcuateBuffOnTimeChange(int gameSecond) {
  for (std::size_t i = buffVoList.size(); i-- > 0;) {
    const BuffVo& buff = buffVoList[i];
    // A buff with a durationTime of 0 or less is not ended by time. With finishTime 100, second 99
    // keeps a timed buff and second 100 removes it. The reference points into the list, so it must
    // not be used after the erase.
    if (buff.durationTime > 0 && gameSecond >= buff.finishTime) {
      buffVoList.erase(buffVoList.begin() + static_cast<std::ptrdiff_t>(i));
      Later(NotifyConfig::BUFF_VO_NUM_CHANGE);
    }
  }
}

IJsonSerializable::Json PlayerVo::ToJsonObject() const {
  Json json = RecordJson::NewObject(7);
  json[KEY_SELECT_WEAPON_INDEX] = selectWeaponIndex;
  json[KEY_PROPERTY] = property.ToJsonObject();
  Json bag = Json::array();
  for (const auto& vo : bagList) {
    if (vo->IsValid()) bag.push_back(vo->ToJsonObject());
  }
  json[KEY_BAG_LIST] = std::move(bag);
  Json buffs = Json::array();
  for (const auto& buff : buffVoList) buffs.push_back(buff.ToJsonObject());
  json[KEY_BUFF_VO_LIST] = std::move(buffs);
  json[KEY_EQUIPMENT_LIST] = LinksToJson(equipmentList);
  json[KEY_USEABLE_ITEM_LIST] = LinksToJson(useableItemList);
  json[KEY_WEAPON_LIST] = LinksToJson(weaponList);
  return json;
}

void PlayerVo::FromJsonObject(const Json& json) {
  const RecordJson read("PlayerVo");
  selectWeaponIndex = read.Index(json, KEY_SELECT_WEAPON_INDEX, WEAPON_SLOT_NUM, NO_WEAPON_SELECTED);
  if (const Json* stats = read.Object(json, KEY_PROPERTY)) property.FromJsonObject(*stats);
  ReadBag(json);
  if (const Json* buffs = read.Array(json, KEY_BUFF_VO_LIST)) {
    for (const Json& element : *buffs) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_BUFF_VO_LIST, "buff is not an object");
        continue;
      }
      BuffVo buff;
      buff.FromJsonObject(element);
      // Pushed directly and not through AddBuffVo, so loading queues no event; the entries join
      // those already held.
      buffVoList.push_back(std::move(buff));
    }
  }
  // The bag is read first: the slots refer to its stacks.
  ReadLinks(json, KEY_EQUIPMENT_LIST, equipmentList);
  ReadLinks(json, KEY_USEABLE_ITEM_LIST, useableItemList);
  ReadLinks(json, KEY_WEAPON_LIST, weaponList);
}

void PlayerVo::ReadBag(const Json& json) {
  const RecordJson read("PlayerVo");
  const Json* bag = read.Array(json, KEY_BAG_LIST);
  if (bag == nullptr) return;
  std::set<int> uids;
  // Loading appends, so the uids already in the bag take part in the duplicate check.
  for (const auto& vo : bagList) uids.insert(vo->uid);
  for (const Json& element : *bag) {
    if (!element.is_object()) {
      read.LogBadValue(KEY_BAG_LIST, "stack is not an object");
      continue;
    }
    auto vo = std::make_shared<ItemVo>();
    vo->FromJsonObject(element);
    // Saves from before ids were kept apart across processes can hold two
    // stacks of one uid; the later one gets a new id, so links keep finding
    // the first, as they always did.
    if (!uids.insert(vo->uid).second) {
      read.LogBadValue(KEY_BAG_LIST, fmt::format("uid {} used twice, given a new one", vo->uid));
      vo->uid = QFUUID::instance().GetIntUID();
      // The new id joins the set too, so a later stack stored with the same number is caught.
      uids.insert(vo->uid);
    }
    bagList.push_back(std::move(vo));
  }
}

template <std::size_t N>
void PlayerVo::ReadLinks(const Json& json, const char* key, std::array<ItemPtr, N>& slots) {
  const RecordJson read("PlayerVo");
  const Json* links = read.Array(json, key);
  if (links == nullptr) return;
  const RecordJson readLink("PlayerVo", key);
  for (const Json& link : *links) {
    if (!link.is_object()) {
      read.LogBadValue(key, "slot link is not an object");
      continue;
    }
    const int index = readLink.Int(link, KEY_LINK_ITEM_INDEX, 0);
    const int uid = readLink.Int(link, KEY_LINK_ITEM_UID, 0);
    // Checked before the cast to an unsigned index, where -1 would become a huge number.
    if (index < 0 || index >= static_cast<int>(N)) {
      readLink.LogBadValue(KEY_LINK_ITEM_INDEX, fmt::format("slot {} out of range, slot left empty", index));
      continue;
    }
    auto it = std::find_if(bagList.begin(), bagList.end(), [uid](const ItemPtr& vo) { return vo->uid == uid; });
    if (it == bagList.end()) {
      readLink.LogBadValue(KEY_LINK_ITEM_UID, fmt::format("no bag stack with uid {}, slot left empty", uid));
      continue;
    }
    // The slot shares the bag's own stack, so a count change shows in both. When two links name
    // one slot, the later one wins.
    slots[static_cast<std::size_t>(index)] = *it;
  }
}
