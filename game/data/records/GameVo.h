#pragma once

#include "game/data/records/BooleanSwitchVo.h"
#include "game/data/records/BuyShopItemTimeVo.h"
#include "game/data/records/GameDateTime.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/IJsonSerializable.h"
#include "game/data/records/TalkHistoryVo.h"

#include <memory>
#include <string>
#include <vector>

class ChestVo;

// The record of the current run: hero, workshops, crafting multipliers, the
// hero-skill percents, the clock, switches, the storage chest and what the
// run has seen and bought. A new run replaces it whole. Move-only: the
// storage chest and the garden plots are shared with scene objects, so a
// copy would silently share them too.
class GameVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_BED_WORKSHOP_LEVEL = "a";
  static constexpr const char* KEY_FOOD_WORKSHOP_LEVEL = "b";
  static constexpr const char* KEY_TOOL_WORKSHOP_LEVEL = "c";
  static constexpr const char* KEY_ENERGY_COST_PERCENT = "d";
  static constexpr const char* KEY_HUNGRY_COST_PERCENT = "e";
  static constexpr const char* KEY_WEAPON_SUB_TYPE_COST_PERCENT = "f";
  static constexpr const char* KEY_EQUIP_SUB_TYPE_COST_PERCENT = "g";
  static constexpr const char* KEY_FOOD_SUB_TYPE_COST_PERCENT = "h";
  static constexpr const char* KEY_MATERIAL_TYPE_COST_PERCENT = "i";
  static constexpr const char* KEY_IS_VALID_DATA = "j";
  static constexpr const char* KEY_PLAYER_CHARACTER_TYPE = "k";
  static constexpr const char* KEY_REBORN_TIME = "l";
  static constexpr const char* KEY_NPC_DEAD_NUM = "m";
  static constexpr const char* KEY_PLAY_IAD_REWARD_TIME = "n";
  static constexpr const char* KEY_DATE = "o";
  static constexpr const char* KEY_SWITCH_VO = "p";
  static constexpr const char* KEY_STORAGE_BOX = "q";
  static constexpr const char* KEY_SKILL_SEARCH_CHEST_EXTRA_GAIN_PERCENT = "a1";
  static constexpr const char* KEY_SKILL_TOOL_WORK_SHOP_DOUBLE_PERCENT = "a2";
  static constexpr const char* KEY_SKILL_FOOD_WORK_SHOP_DOUBLE_PERCENT = "a3";
  static constexpr const char* KEY_SKILL_EAT_EXTRA_GAIN_PERCENT = "a4";
  static constexpr const char* KEY_SKILL_CRITICAL_RATE = "a5";
  static constexpr const char* KEY_IS_FIRST_TIME_GAME = "a6";
  static constexpr const char* KEY_ALREADY_USED_NPC_ID_LIST = "r";
  static constexpr const char* KEY_BUY_SHOP_ITEM_TIME_VO_LIST = "s";
  static constexpr const char* KEY_TALK_HISTORY_VO_LIST = "t";
  static constexpr const char* KEY_GARDEN_VO_LIST = "u";
  // The member of one element of the used-NPC list.
  static constexpr const char* KEY_USED_NPC_ID = "a";

  // The heroes a run can be played with (GlobalConfig's CHARACTER_...).
  static constexpr int CHARACTER_TYPE_NUM = 3;

  GameVo();
  GameVo(const GameVo&) = delete;
  GameVo& operator=(const GameVo&) = delete;
  GameVo(GameVo&&) = default;
  GameVo& operator=(GameVo&&) = default;

  // Appends a history entry stamped with the clock's game second, unless one
  // of metaID exists, and then announces MISSION_HISTORY_VO_CHANGE at once.
  // An empty id is refused (logged): such an entry would never be saved.
  void TryToAddHistory(const std::string& metaID, int type);
  bool IsHaveTalkHistory(const std::string& metaID) const;

  // The crafting cost multiplier for a product by its item type; 1 (logged)
  // for an id without a row or a type outside 1..5.
  float GetItemCostPercent(const std::string& finalItemMetaID) const;
  // The percent chance of a double product; 0 (logged) as above.
  int GetDoubelGainPercent(const std::string& finalItemMetaID) const;

  // "Food", "Bed" or "Tool"; any other name is logged and gives 0 or changes
  // nothing. Setting sends no event (the workshop mediator does).
  int GetWorkshopLevelByType(const std::string& type) const;
  void SetWorkshopLevelByType(const std::string& type, int level);

  // The first plot of that index; a new one is appended when there is none.
  std::shared_ptr<GardenVo> GetOrCreateGardenVo(int index);

  Json ToJsonObject() const override;
  // Damaged values (negative levels, counts or multipliers, an unknown hero)
  // take the missing-key fallback and are logged.
  void FromJsonObject(const Json& json) override;

  int bedWorkshopLevel = 0;
  int foodWorkshopLevel = 0;
  int toolWorkshopLevel = 0;
  float energyCostPercent = 1.0f;  // saved, used by no rule
  float hungryCostPercent = 1.0f;
  float weaponSubTypeCostPercent = 1.0f;  // throwables and weapons
  float equipSubTypeCostPercent = 1.0f;
  float foodSubTypeCostPercent = 1.0f;
  float materialTypeCostPercent = 1.0f;
  int skillSearchChestExtraGainPercent = 0;
  int skillToolWorkShopDoublePercent = 0;
  int skillFoodWorkShopDoublePercent = 0;
  int skillEatExtraGainPercent = 0;
  int skillCriticalRate = 0;
  bool isValidData = false;  // the run can be continued
  int playerCharacterType = 0;
  int rebornTime = 0;
  int npcDeadNum = 0;
  int playIADRewardTime = 0;
  bool isFirstTimeGame = false;
  GameDateTime date;
  BooleanSwitchVo switchVo;  // switch 1: the tutorial talk was shown
  std::shared_ptr<ChestVo> storageBox;  // never null
  std::vector<std::string> alreadyUsedNpcIDList;
  std::vector<BuyShopItemTimeVo> buyShopItemTimeVoList;
  std::vector<TalkHistoryVo> talkHistoryVoList;
  std::vector<std::shared_ptr<GardenVo>> gardenVoList;

 private:
  void ReadLists(const Json& json);
};
