#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <memory>
#include <string>

class MetaItem;

// A stack of one item id: count, durability and a process-wide integer uid by
// which the player's slots refer to it in the save.
class ItemVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_META_ID = "a";
  static constexpr const char* KEY_NUM = "b";
  static constexpr const char* KEY_DURABILITY = "c";
  static constexpr const char* KEY_UID = "d";
  static constexpr const char* KEY_IS_WEAR = "e";

  // Skill chips carry the id of their skill and have no item row.
  static constexpr const char* SKILL_META_ID_PREFIX = "Skill";
  // A saved uid above this was not written by the game (a process would need
  // a billion stacks) and is replaced, so the id counter cannot overflow.
  static constexpr int MAX_LOADED_UID = 1 << 30;

  // Takes the next integer id of the process as uid.
  ItemVo();

  // A new empty stack of metaID, not worn, with the next sort index; the
  // durability of a new item comes from its row (a skill chip gets 0).
  static std::shared_ptr<ItemVo> GetNewOne(const std::string& metaID);

  // Tests: the sort counter of a new process.
  static void ResetSortIndexForTests() { SORT_INDEX = 0; }

  bool isWear() const { return mIsWear; }
  // Announces PLAYER_VO_WEAR_ITEM_LIST_CHANGE (deferred) when the value changes.
  void SetIsWear(bool value);

  // The item row, looked up on first use and kept; null (logged) without one.
  const MetaItem* meta() const;

  // num > 0, an id, and durability not negative.
  bool IsValid() const;

  Json ToJsonObject() const override;
  // A saved uid also moves the process's id counter past it.
  void FromJsonObject(const Json& json) override;

  std::string metaID;
  int num = 0;
  int durability = 0;
  int uid = 0;
  int sortIndex = 0;

 private:
  static inline int SORT_INDEX = 0;

  bool mIsWear = false;
  mutable const MetaItem* mMeta = nullptr;
};
