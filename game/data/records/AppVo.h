#pragma once

#include "game/data/records/BooleanSwitchVo.h"
#include "game/data/records/IJsonSerializable.h"
#include "game/data/records/RankVo.h"
#include "game/data/records/SkillVo.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class ItemVo;

// The account: settings, currencies, out-of-run items, learned skills,
// unlocks and first-time flags. The login reply overwrites the server-owned
// fields after the save was read, so for those the save is only a cache.
// Coin, diamond and item operations take their argument as signed and do not
// floor at 0: callers check the balance before subtracting. Every change
// event goes out deferred (OUT_GAME_VO_CHANGE).
class AppVo : public IJsonSerializable {
 public:
  using ItemPtr = std::shared_ptr<ItemVo>;

  static constexpr const char* KEY_IS_PLAY_SOUND = "a";
  static constexpr const char* KEY_IS_PLAY_FX = "b";
  static constexpr const char* KEY_LANGUAGE = "c";
  static constexpr const char* KEY_IS_ALREADY_FIRST_POP_CHOICE_HERO_DIALOG = "d";
  static constexpr const char* KEY_IS_ALREADY_ASK_FOR_VOTE = "e";
  static constexpr const char* KEY_CHOICE_SKILL_META_ID = "f";
  static constexpr const char* KEY_COINS = "g1";
  static constexpr const char* KEY_BOX_NUM = "g2";
  static constexpr const char* KEY_OUT_GAME_ITEM_VO_LIST = "g3";
  static constexpr const char* KEY_SKIL_VO_LIST = "g4";
  static constexpr const char* KEY_IS_NOT_BRAND_NEW = "g5";
  static constexpr const char* KEY_UNLOCK_ITEM_ARRAY = "g6";
  static constexpr const char* KEY_CHARACTER_UNLOCK_VO = "g7";
  static constexpr const char* KEY_RANK_LIST = "g8";

  static constexpr const char* DEFAULT_PLAYER_ID = "notset";
  static constexpr int DEFAULT_CHECK_IN_DAYS = 15;
  static constexpr std::size_t MAX_RANK_NUM = 10;

  // Takes the language from the device.
  AppVo();

  // "ZH_CN" for a Chinese device language (simplified or traditional), else "EN_US".
  void DoSetLanguageByDevice();

  const std::string& language() const { return mLanguage; }
  // Also makes it the language that localised pictures and fonts follow.
  void SetLanguage(std::string code);

  void AddCoins(int n);
  void SubCoins(int n);
  void SubDiamond(int n);

  // A reward stack: coins and diamonds go to the balances; any other id adds
  // its count to the first stack held, or the very stack passed in joins the
  // list. A null stack is logged and changes nothing.
  void AddItemByVo(const ItemPtr& vo);
  // Onto the first stack of metaID, or a new stack (durability 0, not worn).
  void AddItemNum(int num, const std::string& metaID);
  // From the first stack of metaID; the stack goes when it reaches 0 or less.
  void SubItemNum(int num, const std::string& metaID);
  // The count of the first stack of metaID, 0 when none.
  int GetItemVoNum(const std::string& metaID) const;

  // 1 for the default skill, which is never learned; 0 for one not learned.
  int GetSkillNowLevel(const std::string& metaID) const;
  // One level up, learning the skill at level 0 first. No cap: callers check
  // the skill table's maximum.
  void LevelUpSkill(const std::string& metaID);

  // Keeps the MAX_RANK_NUM entries with the longest times, longest first.
  void AddRank(const std::string& name, int time);

  Json ToJsonObject() const override;
  void FromJsonObject(const Json& json) override;

  int diamond = 0;  // not saved: the login reply owns it
  int coins = 0;
  int boxNum = 0;  // unopened treasure boxes
  // Tools that can be taken into a run, and skill chips (ids beginning with "Skill").
  std::vector<ItemPtr> outGameItemVoList;
  std::vector<SkillVo> skilVoList;
  bool isNotBrandNew = false;
  std::string playerID = DEFAULT_PLAYER_ID;  // not saved
  std::string playerDisplayID;               // not saved
  std::string playerNickName;                // not saved
  std::vector<std::string> unlockItemArray;  // unlocked blueprint item ids
  BooleanSwitchVo characterUnlockVo;         // switch n: hero n unlocked
  bool isPlaySound = true;
  bool isPlayFX = true;
  // Local time of the last successful share, not saved; the earliest time
  // the clock can hold means never.
  std::chrono::system_clock::time_point lastShareTime = std::chrono::system_clock::time_point::min();
  bool isAlreadyFirstPopChoiceHeroDialog = false;
  bool isAlreadyAskForVote = false;
  std::string choiceSkillMetaID;
  int checkInDays = DEFAULT_CHECK_IN_DAYS;  // not saved
  bool isGainBluePrintReward = false;       // not saved
  bool isGainVideoRewardToday = false;      // not saved
  bool isGainShareRewardToday = false;      // not saved
  std::vector<RankVo> rankList;

 private:
  ItemVo* FindOutGameItem(const std::string& metaID) const;
  static void NotifyChange();

  std::string mLanguage;
};
