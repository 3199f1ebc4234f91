// The creation of a new run: VoManger::CreateNewGameData and its steps.
#include "game/data/records/VoManger.h"

#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaSkill.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"

#include <fmt/format.h>

#include <utility>

namespace {

constexpr int NEW_RUN_START_SECOND = 6 * GameDateTime::HOUS_SECOND;  // 06:00 of day 0
constexpr const char* TUTORIAL_BUILDING_TYPE = "Tutorial";
constexpr const char* GAME_START_EVENT = "gameStart";
constexpr const char* GAME_START_KEY_PREFIX = "index";

// Hero 1 (CHARACTER_REDGIRL).
constexpr int REDGIRL_BLOOD = 180;
constexpr int REDGIRL_ATTACK_PERCENT = 110;
constexpr const char* REDGIRL_EXTRA_ITEM_A = "Item4011";
constexpr int REDGIRL_EXTRA_ITEM_A_NUM = 1;
constexpr const char* REDGIRL_EXTRA_ITEM_B = "Item1013";
constexpr int REDGIRL_EXTRA_ITEM_B_NUM = 6;
// Hero 2 (CHARACTER_COACH).
constexpr int COACH_BLOOD = 280;
constexpr int COACH_ENERGY = 270;
constexpr int COACH_WEIGHT = 120;

// Base, current and maximum are set together, so a new hero starts full. The base must be written
// too, because AdjustSkillInfluence adds its bonus to that value and passes the sum back in.
void SetBlood(PlayerProperty& property, int value) {
  property.baseMaxBlood = value;
  property.currentBlood = value;
  property.maxBlood = value;
}

void SetEnergy(PlayerProperty& property, int value) {
  property.baseMaxEnergy = value;
  property.currentEnergy = value;
  property.maxEnergy = value;
}

void SetHungry(PlayerProperty& property, int value) {
  property.baseMaxHungry = value;
  property.currentHungry = value;
  property.maxHungry = value;
}

// Weight gets a base and a maximum only. Unlike the three helpers above, no current value is
// written.
void SetWeight(PlayerProperty& property, int value) {
  property.baseMaxWeight = value;
  property.maxWeight = value;
}

void SetStartProperty(PlayerProperty& property) {
  SetBlood(property, GlobalConfig::PLAYER_DEFAULT_BLOOD);
  SetEnergy(property, GlobalConfig::PLAYER_DEFAULT_ENERGY);
  SetHungry(property, GlobalConfig::PLAYER_DEFAULT_HUNGRY);
  SetWeight(property, GlobalConfig::PLAYER_DEFAULT_WEIGHT);
  property.baseAttackPercent = PlayerProperty::DEFAULT_ATTACK_PERCENT;
}

// A hero number the run record cannot hold would not survive the save.
int CheckedHero(int choiceHereIndex) {
  // Accepts 0 up to CHARACTER_TYPE_NUM - 1. Any other number, negative ones included, is logged
  // and replaced, so the run still starts.
  if (choiceHereIndex >= 0 && choiceHereIndex < GameVo::CHARACTER_TYPE_NUM) return choiceHereIndex;
  eng::Log::Error(fmt::format("New run: unknown hero {}, playing hero {}", choiceHereIndex,
                              GlobalConfig::CHARACTER_DAVID));
  return GlobalConfig::CHARACTER_DAVID;
}

}  // namespace

// The order of the steps matters: gameVo and playerVo must be fresh before anything is put in the
// bag or the properties, and the hero and skill steps build on the defaults. appVo and blackBoard
// are kept, since they carry the account's skill and the player's choices into the new run.
void VoManger::CreateNewGameData(std::function<void()> finishCallback) {
  // First, so that reading the save later in this process cannot replace the new run.
  IS_ALREADY_INIT = true;
  appVo->isNotBrandNew = true;

  gameVo = std::make_shared<GameVo>();
  gameVo->isValidData = true;
  gameVo->date.secondFromStart = NEW_RUN_START_SECOND;
  gameVo->date.Recalculate();
  // ChangePropertyByCharacter branches on this stored number and not on the blackboard's, so the
  // hero that is recorded and the hero whose values are applied are the same.
  gameVo->playerCharacterType = CheckedHero(blackBoard->choiceHereIndex);

  playerVo = std::make_shared<PlayerVo>();
  SetStartProperty(playerVo->property);

  const GameRunServices& services = GameRunServices::Get();
  // The generator is an optional service. Without one the run gets a default-constructed MapVo, so
  // mapVo is set either way before the tutorial is entered into it.
  mapVo = services.generateMapVo ? std::make_shared<MapVo>(services.generateMapVo(GlobalConfig::BIG_MAP_GROUP_NUM_X,
                                                                                  GlobalConfig::BIG_MAP_GROUP_NUM_Y))
                                 : std::make_shared<MapVo>();
  // The tutorial is entered first; it is no building of the map.
  auto tutorial = std::make_shared<BuildingVo>();
  tutorial->metaBuildingType = TUTORIAL_BUILDING_TYPE;
  mapVo->currentEnterBuildVo = std::move(tutorial);

  // Both lists describe the same chosen tools: the id pairs go to the custom event, the items to
  // the run start report.
  GameRunServices::Pairs statistics;
  GameRunServices::ItemVoList takeItemVoList;
  for (const std::optional<std::string>& slot : blackBoard->choiceToolSelectMetaIDs) {
    if (!slot || slot->empty()) continue;
    const std::string& toolID = *slot;
    // The key is numbered by the pairs collected so far, not by the slot. With an empty first slot
    // followed by tools A and B, the pairs are index0 = A and index1 = B, without a gap.
    statistics.emplace_back(GAME_START_KEY_PREFIX + std::to_string(statistics.size()), toolID);
    // The tool itself stays out of the bag; its contents go in as entries of their own.
    if (const MetaItem* tool = MetaItemConfig::instance().GetMetaItemByID(toolID)) {
      for (const MetaCombineInfo& content : tool->boxItemInfo) {
        if (content.num <= 0) {
          eng::Log::Error(fmt::format("New run: tool {} holds {} of {}, left out", toolID, content.num,
                                      content.metaID));
          continue;
        }
        // Pushed straight into the bag without merging, so two content rows of the same item give
        // two entries. The hero's extras take the other way, through AddItemToBag.
        std::shared_ptr<ItemVo> stack = ItemVo::GetNewOne(content.metaID);
        stack->num = content.num;
        playerVo->bagList.push_back(std::move(stack));
      }
    }
    // Reached once for each filled slot, so a tool chosen in two slots is reported as two items of
    // num 1.
    std::shared_ptr<ItemVo> taken = ItemVo::GetNewOne(toolID);
    taken->num = 1;
    takeItemVoList.push_back(std::move(taken));
  }
  // The choices are cleared only after the loop has read them, so they do not carry over into the
  // next run. The chosen hero number is left as it is.
  blackBoard->choiceToolSelectIndex = 0;
  blackBoard->choiceToolSelectMetaIDs = {};

  // The hero must come before the skill, because the hero step writes fixed values. Hero 1 with a
  // blood skill worth 20 ends at 180 + 20 = 200; in the other order the 20 would be overwritten by
  // 180.
  ChangePropertyByCharacter();
  AdjustSkillInfluence();

  if (services.customEvent) services.customEvent(GAME_START_EVENT, statistics);
  // With the service present the callback is handed over to it. Without it there is no
  // acknowledgement to wait for, so the callback runs before this method returns, and an empty one
  // is skipped.
  if (services.onGameStart) {
    services.onGameStart(takeItemVoList, std::move(finishCallback));
  } else if (finishCallback) {
    finishCallback();
  }
}

// The values replace the defaults, they are not added to them. What a branch does not name stays
// at its default, such as hunger for both heroes, and a hero without a branch keeps all start
// values.
void VoManger::ChangePropertyByCharacter() {
  PlayerProperty& property = playerVo->property;
  if (gameVo->playerCharacterType == GlobalConfig::CHARACTER_REDGIRL) {
    SetBlood(property, REDGIRL_BLOOD);
    property.baseAttackPercent = REDGIRL_ATTACK_PERCENT;
    AddItemToBag(REDGIRL_EXTRA_ITEM_A, REDGIRL_EXTRA_ITEM_A_NUM);
    AddItemToBag(REDGIRL_EXTRA_ITEM_B, REDGIRL_EXTRA_ITEM_B_NUM);
  } else if (gameVo->playerCharacterType == GlobalConfig::CHARACTER_COACH) {
    SetBlood(property, COACH_BLOOD);
    SetEnergy(property, COACH_ENERGY);
    SetWeight(property, COACH_WEIGHT);
  }
}

// Maximum bonuses are applied to the player's properties at once, while the other effects are only
// stored as numbers in gameVo. Call it once for each new run: a second call would add a blood,
// hunger or energy bonus again.
void VoManger::AdjustSkillInfluence() {
  const std::string& skillID = appVo->choiceSkillMetaID;
  if (skillID == GlobalConfig::DEFAULT_SKILL_META_ID) return;
  const MetaSkill* skill = MetaSkillConfig::instance().GetSkillMeta(skillID);
  if (skill == nullptr) {
    eng::Log::Error("Error:HCPPCzRc1z ID: " + skillID);
    return;
  }

  const int level = appVo->GetSkillNowLevel(skill->ID);
  // The test for less than 1 comes first, so a negative level is never cast to an unsigned size. A
  // list of three values accepts levels 1 to 3; 0 and 4 end here.
  if (level < 1 || static_cast<std::size_t>(level) > skill->effectValueList.size()) {
    eng::Log::Warning(fmt::format("New run: skill {} at level {} has no value (list of {}), no effect", skill->ID,
                                  level, skill->effectValueList.size()));
    return;
  }
  // Levels count from 1 and the list from 0, so level 1 reads entry 0.
  const int v = skill->effectValueList[static_cast<std::size_t>(level - 1)];

  PlayerProperty& property = playerVo->property;
  switch (skill->effectType) {
    case MetaSkill::EFFECT_TYPE_EXTRA_HUNGRY:
      gameVo->skillEatExtraGainPercent = v;
      break;
    case MetaSkill::EFFECT_TYPE_MORE_BLOOD:
      // Hero 2 with a value of 30 gets 280 + 30 = 310 as base, current and maximum, so the bonus
      // is filled from the start.
      SetBlood(property, property.baseMaxBlood + v);
      break;
    case MetaSkill::EFFECT_TYPE_CHEST_EXTRA_GAIN:
      gameVo->skillSearchChestExtraGainPercent = v;
      break;
    case MetaSkill::EFFECT_TYPE_TOOL_WORKSHOP_DOUBLE:
      gameVo->skillToolWorkShopDoublePercent = v;
      break;
    case MetaSkill::EFFECT_TYPE_FOOD_WORKSHOP_DOUBLE:
      gameVo->skillFoodWorkShopDoublePercent = v;
      break;
    case MetaSkill::EFFECT_TYPE_MORE_HUNGRY:
      SetHungry(property, property.baseMaxHungry + v);
      break;
    case MetaSkill::EFFECT_TYPE_MORE_ENERGY:
      SetEnergy(property, property.baseMaxEnergy + v);
      break;
    case MetaSkill::EFFECT_TYPE_HIT_CRITICAL:
      gameVo->skillCriticalRate = v;
      break;
    // An effect type without a case leaves the run unchanged and is not logged.
    default:
      break;
  }
}

void VoManger::AddItemToBag(const std::string& metaID, int num) {
  const MetaItem* meta = MetaItemConfig::instance().GetMetaItemByID(metaID);
  if (meta == nullptr) return;  // the lookup logged it
  // The durability comes from the item's row, so callers give only the id and the count.
  playerVo->AddItemVoNumInBag(metaID, num, meta->durability);
}
