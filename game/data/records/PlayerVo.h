#pragma once

#include "game/data/records/BuffVo.h"
#include "game/data/records/IJsonSerializable.h"
#include "game/data/records/PlayerProperty.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ItemVo;

// The player of the current run: stats, bag, the slots for worn equipment,
// quick-use items and weapons, the selected weapon and the active buffs.
// Slots hold the very stacks of the bag (never copies); in the save they
// refer to them by uid. Every change event goes out deferred.
class PlayerVo : public IJsonSerializable {
 public:
  using ItemPtr = std::shared_ptr<ItemVo>;

  static constexpr const char* KEY_SELECT_WEAPON_INDEX = "a";
  static constexpr const char* KEY_PROPERTY = "b";
  static constexpr const char* KEY_BAG_LIST = "c";
  static constexpr const char* KEY_EQUIPMENT_LIST = "d";
  static constexpr const char* KEY_USEABLE_ITEM_LIST = "e";
  static constexpr const char* KEY_WEAPON_LIST = "f";
  static constexpr const char* KEY_BUFF_VO_LIST = "g";
  static constexpr const char* KEY_LINK_ITEM_INDEX = "a";
  static constexpr const char* KEY_LINK_ITEM_UID = "b";

  static constexpr int EQUIPMENT_SLOT_NUM = 3;  // 0 hat, 1 shirt, 2 bag
  static constexpr int USEABLE_SLOT_NUM = 4;
  static constexpr int WEAPON_SLOT_NUM = 3;
  static constexpr int NO_WEAPON_SELECTED = -1;

  // What the record needs from the data root and the player rules, which sit
  // above it. The data root sets them; until then the steps that need one log
  // a warning and are skipped.
  struct Hooks {
    // The player record of the current run.
    std::function<PlayerVo*()> currentPlayerVo;
    // The game second of the current run's clock.
    std::function<int()> runClockSecond;
    // Recomputes the stat maxima of the current player from the worn equipment.
    std::function<void()> recalcuatePlayerBasicProperty;
  };
  static void SetHooks(Hooks hooks);
  // Tests: no hooks, as before the data root exists.
  static void ResetHooksForTests();
  // Null without the hook.
  static PlayerVo* GetCurrentPlayerVo();

  // Adds |num|: onto the first stack of metaID when the item stacks, else as
  // one new stack of the given durability.
  void AddItemVoNumInBag(const std::string& metaID, int num, int durability);
  // Removes |num| (clamped at the count); an emptied stack leaves the bag and
  // its slot, and deselects the weapon it was.
  void SubItemVoNumInBag(ItemPtr vo, int num);
  // One use of the selected weapon: durability − 1; at 0 one item is removed.
  void SubItemDurability(ItemPtr vo);
  // Empties slots whose stack left the bag, and weapon slots whose stack is
  // worn out. No event; the selected weapon index stays.
  void DoubleCheckItemReference();

  // The first bag stack of metaID whatever its durability; null when absent.
  ItemPtr GetBagNoDurabilityItemVoByMetaID(const std::string& metaID) const;
  int GetBagNoDurabilityItemNumByMetaID(const std::string& metaID) const;
  // The first bag stack of metaID with exactly that durability.
  ItemPtr GetBagDurabilityItemVo(const std::string& metaID, int durability) const;
  bool IsItemInBag(int uid) const;
  // Sum of |weight × count| over the bag.
  int GetBagItemTotalWeight() const;

  // Appends, also when a buff of the id is active.
  void AddBuffVo(BuffVo vo);
  // Removes every buff of the id; announces BUFF_VO_NUM_CHANGE even when none was.
  void RemoveBuffVo(const std::string& buffID);
  bool HasBuff(const std::string& buffID) const;
  // The first buff of the id; null when absent. Valid until the list changes.
  BuffVo* GetBuffVoByID(const std::string& buffID);
  // Removes the timed buffs that the run clock has reached.
  void RecalcuateBuffOnTimeChange();
  // The same at a given game second of the run.
  void RecalcuateBuffOnTimeChange(int gameSecond);

  Json ToJsonObject() const override;
  void FromJsonObject(const Json& json) override;

  int selectWeaponIndex = NO_WEAPON_SELECTED;
  PlayerProperty property;
  std::vector<ItemPtr> bagList;
  std::array<ItemPtr, EQUIPMENT_SLOT_NUM> equipmentList;
  std::array<ItemPtr, USEABLE_SLOT_NUM> useableItemList;
  std::array<ItemPtr, WEAPON_SLOT_NUM> weaponList;
  std::vector<BuffVo> buffVoList;

 private:
  static inline Hooks mHooks;

  void ReadBag(const Json& json);
  template <std::size_t N>
  void ReadLinks(const Json& json, const char* key, std::array<ItemPtr, N>& slots);
};
