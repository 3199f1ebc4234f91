/*
 * Keeps the account's balances, item stacks, skills, ranks and settings, and turns them into JSON
 * and back. Coin, diamond and item changes go through SaturatingAdd and end in NotifyChange, while
 * skill and rank changes send no event. Item operations look up the first stack with the id, so
 * AddItemByVo and AddItemNum merge into it rather than make a second one. The language is also
 * global state: SetLanguage passes it on to I18NLanguage, both at construction and when a save is
 * read.
 */
#include "game/data/records/AppVo.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/RecordJson.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Reads each object of the array under key into a new element appended to
// list; elements that are not objects are logged and skipped.
template <class T, class Make>
void AppendRecords(const RecordJson& read, const IJsonSerializable::Json& json, const char* key, Make make,
                   std::vector<T>& list) {
  const IJsonSerializable::Json* array = read.Array(json, key);
  // Without an array the list stays as it was. With one, records are added behind those already
  // held.
  if (array == nullptr) return;
  for (const auto& element : *array) {
    if (!element.is_object()) {
      read.LogBadValue(key, "element is not an object, skipped");
      continue;
    }
    T record = make();
    // Picks the call by type: shared pointers reach the record through "->", while SkillVo and
    // RankVo are plain values. make runs once per element, so no two entries share a record.
    if constexpr (requires { record->FromJsonObject(element); }) {
      record->FromJsonObject(element);
    } else {
      record.FromJsonObject(element);
    }
    list.push_back(std::move(record));
  }
}

// a + b held at the int range instead of overflowing.
int SaturatingAdd(int a, long long b) {
  // The sum is made in 64 bits and then clamped, so 2147483647 + 1 stays 2147483647 instead of
  // wrapping.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Creating an account object also switches the language of the whole game, through SetLanguage.
AppVo::AppVo() : choiceSkillMetaID(GlobalConfig::DEFAULT_SKILL_META_ID) { DoSetLanguageByDevice(); }

void AppVo::DoSetLanguageByDevice() {
  const std::string device = eng::Application::systemLanguage();
  if (device == "Chinese" || device == "ChineseSimplified" || device == "ChineseTraditional") {
    eng::Log::Info("Init set language to chinese");
    SetLanguage(GlobalConfig::I18N_ZH);
  } else {
    eng::Log::Info("Init set language to english");
    SetLanguage(GlobalConfig::I18N_EN);
  }
}

void AppVo::SetLanguage(std::string code) {
  mLanguage = std::move(code);
  // Passes on mLanguage because code has been moved from by now.
  I18NLanguage::Set(mLanguage);
}

void AppVo::NotifyChange() { QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE); }

void AppVo::AddCoins(int n) {
  coins = SaturatingAdd(coins, n);
  NotifyChange();
}

void AppVo::SubCoins(int n) {
  // Widened before negating, since -INT_MIN does not fit an int. A negative n therefore adds
  // coins.
  coins = SaturatingAdd(coins, -static_cast<long long>(n));
  NotifyChange();
}

void AppVo::SubDiamond(int n) {
  diamond = SaturatingAdd(diamond, -static_cast<long long>(n));
  NotifyChange();
}

ItemVo* AppVo::FindOutGameItem(const std::string& metaID) const {
  // Null entries in the list are passed over, so the pointer in a match can be used without a
  // check.
  auto it = std::find_if(outGameItemVoList.begin(), outGameItemVoList.end(),
                         [&](const ItemPtr& vo) { return vo && vo->metaID == metaID; });
  return it == outGameItemVoList.end() ? nullptr : it->get();
}

void AppVo::AddItemByVo(const ItemPtr& vo) {
  if (!vo) {
    eng::Log::Error("AppVo.AddItemByVo: no item stack");
    return;
  }
  // The two currency ids have to be tested before the item list, otherwise they would end up as
  // ordinary stacks.
  if (vo->metaID == GlobalConfig::COINS_META_ID) {
    coins = SaturatingAdd(coins, vo->num);
  } else if (vo->metaID == GlobalConfig::DIAMOND_META_ID) {
    diamond = SaturatingAdd(diamond, vo->num);
  } else if (ItemVo* held = FindOutGameItem(vo->metaID)) {
    held->num = SaturatingAdd(held->num, vo->num);
  } else {
    // The list now shares this object with the caller, so later additions and subtractions for the
    // id also change the caller's stack.
    outGameItemVoList.push_back(vo);
  }
  NotifyChange();
}

// Unlike AddItemByVo, this does not divert the coin and diamond ids to the balances; any id given
// here lands in the item list.
void AppVo::AddItemNum(int num, const std::string& metaID) {
  if (ItemVo* held = FindOutGameItem(metaID)) {
    held->num = SaturatingAdd(held->num, num);
  } else {
    auto vo = std::make_shared<ItemVo>();
    vo->metaID = metaID;
    vo->num = num;
    outGameItemVoList.push_back(std::move(vo));
  }
  NotifyChange();
}

void AppVo::SubItemNum(int num, const std::string& metaID) {
  auto it = std::find_if(outGameItemVoList.begin(), outGameItemVoList.end(),
                         [&](const ItemPtr& vo) { return vo && vo->metaID == metaID; });
  if (it != outGameItemVoList.end()) {
    (*it)->num = SaturatingAdd((*it)->num, -static_cast<long long>(num));
    // Holding 3 and taking 5 leaves -2, so the stack is removed and the shortfall is not carried
    // over. The iterator is invalid after the erase and is not used again.
    if ((*it)->num <= 0) outGameItemVoList.erase(it);
  }
  NotifyChange();
}

int AppVo::GetItemVoNum(const std::string& metaID) const {
  const ItemVo* held = FindOutGameItem(metaID);
  return held ? held->num : 0;
}

int AppVo::GetSkillNowLevel(const std::string& metaID) const {
  // Answered before the search, because LevelUpSkill refuses this skill and so never puts it in
  // skilVoList.
  if (metaID == GlobalConfig::DEFAULT_SKILL_META_ID) return 1;
  for (const SkillVo& skill : skilVoList) {
    if (skill.ID == metaID) return skill.level;
  }
  return 0;
}

void AppVo::LevelUpSkill(const std::string& metaID) {
  if (metaID == GlobalConfig::DEFAULT_SKILL_META_ID) {
    eng::Log::Error("Error:eA45OruWKg");
    return;
  }
  auto it = std::find_if(skilVoList.begin(), skilVoList.end(), [&](const SkillVo& s) { return s.ID == metaID; });
  if (it == skilVoList.end()) {
    skilVoList.emplace_back(metaID, 0);
    // Fetched again because emplace_back may move the vector's storage. A new skill starts at 0
    // and the increment below makes it level 1.
    it = skilVoList.end() - 1;
  }
  it->level += 1;
}

void AppVo::AddRank(const std::string& name, int time) {
  rankList.emplace_back(name, time);
  // The new entry is appended last and the sort is stable, so on equal times older entries stay
  // ahead. A result that ties with the tenth of a full list is therefore cut off again.
  std::stable_sort(rankList.begin(), rankList.end(), [](const RankVo& a, const RankVo& b) { return a.time > b.time; });
  if (rankList.size() > MAX_RANK_NUM) rankList.resize(MAX_RANK_NUM);
}

IJsonSerializable::Json AppVo::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_IS_PLAY_SOUND] = isPlaySound;
  json[KEY_IS_PLAY_FX] = isPlayFX;
  json[KEY_LANGUAGE] = mLanguage;
  json[KEY_IS_ALREADY_FIRST_POP_CHOICE_HERO_DIALOG] = isAlreadyFirstPopChoiceHeroDialog;
  json[KEY_IS_ALREADY_ASK_FOR_VOTE] = isAlreadyAskForVote;
  json[KEY_CHOICE_SKILL_META_ID] = choiceSkillMetaID;
  json[KEY_COINS] = coins;
  json[KEY_BOX_NUM] = boxNum;
  json[KEY_IS_NOT_BRAND_NEW] = isNotBrandNew;
  json[KEY_CHARACTER_UNLOCK_VO] = characterUnlockVo.ToJsonObject();

  Json items = Json::array();
  for (const ItemPtr& vo : outGameItemVoList) {
    // Null stacks are left out, so a list read back can be shorter than the one saved.
    if (vo) items.push_back(vo->ToJsonObject());
  }
  json[KEY_OUT_GAME_ITEM_VO_LIST] = std::move(items);

  Json skills = Json::array();
  for (const SkillVo& skill : skilVoList) skills.push_back(skill.ToJsonObject());
  json[KEY_SKIL_VO_LIST] = std::move(skills);

  json[KEY_UNLOCK_ITEM_ARRAY] = unlockItemArray;

  Json ranks = Json::array();
  for (const RankVo& rank : rankList) ranks.push_back(rank.ToJsonObject());
  json[KEY_RANK_LIST] = std::move(ranks);
  return json;
}

// Meant for a freshly made object: the lists are appended to, not cleared, so reading the same
// save twice would double items, skills, unlocks and ranks.
void AppVo::FromJsonObject(const Json& json) {
  const RecordJson read("AppVo");
  // The fallbacks here differ from a new account's starting values: sound and effects start as
  // true but fall back to false, and isAlreadyAskForVote starts as false but falls back to true.
  isPlaySound = read.Bool(json, KEY_IS_PLAY_SOUND, false);
  isPlayFX = read.Bool(json, KEY_IS_PLAY_FX, false);
  // Goes through SetLanguage, not mLanguage directly, so that pictures and fonts follow the saved
  // language instead of the device's.
  SetLanguage(read.String(json, KEY_LANGUAGE, GlobalConfig::I18N_ZH));
  isAlreadyFirstPopChoiceHeroDialog = read.Bool(json, KEY_IS_ALREADY_FIRST_POP_CHOICE_HERO_DIALOG, false);
  isAlreadyAskForVote = read.Bool(json, KEY_IS_ALREADY_ASK_FOR_VOTE, true);
  choiceSkillMetaID = read.String(json, KEY_CHOICE_SKILL_META_ID, GlobalConfig::DEFAULT_SKILL_META_ID);
  coins = read.Count(json, KEY_COINS, 0);
  boxNum = read.Count(json, KEY_BOX_NUM, 0);
  isNotBrandNew = read.Bool(json, KEY_IS_NOT_BRAND_NEW, false);
  // Without this object the unlock switches keep their present state.
  if (const Json* heroes = read.Object(json, KEY_CHARACTER_UNLOCK_VO)) characterUnlockVo.FromJsonObject(*heroes);

  AppendRecords(
      read, json, KEY_OUT_GAME_ITEM_VO_LIST, [] { return std::make_shared<ItemVo>(); }, outGameItemVoList);
  AppendRecords(
      read, json, KEY_SKIL_VO_LIST, [] { return SkillVo(); }, skilVoList);

  // Bad elements are skipped one by one, so a single wrong entry does not cost the other unlocks.
  if (const Json* unlocks = read.Array(json, KEY_UNLOCK_ITEM_ARRAY)) {
    for (const auto& id : *unlocks) {
      if (id.is_string()) {
        unlockItemArray.push_back(id.get<std::string>());
      } else {
        read.LogBadValue(KEY_UNLOCK_ITEM_ARRAY, "element is not a string, skipped");
      }
    }
  }

  AppendRecords(
      read, json, KEY_RANK_LIST, [] { return RankVo(); }, rankList);
}
