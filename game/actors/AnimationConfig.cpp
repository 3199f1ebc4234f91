/*
 * Converts animation events, statuses and triggers to their text names and back through three
 * constant tables. Both directions read the same table, so a name returned by Name is accepted by
 * the matching FromName function.
 */
#include "game/actors/AnimationConfig.h"

#include "game/actors/ConfigNames.h"

namespace {

// Entries stand in enumerator order: ATTACK_FINISH has value 2 and is the third string. A new
// enumerator needs its string at the same position and a larger count. Odd spellings such as
// "BEATN_FINSH" are part of the names shared with the assets.
constexpr ConfigNames<AnimationConfig::EVENT, 15> EVENT_NAMES{{
    "NONE", "IDEL_FINISH", "ATTACK_FINISH", "MOVE_FINSH", "BEATN_FINSH", "ALERT_FINISH", "SEARCH_FINISH",
    "TRIGERR_ATTACK", "TRIGGER_THROW", "THROW_FINISH", "EAT_FINISH", "TRIGGER_EAT", "DIED_FINISH",
    "SKILL2_BEFORE_FINISH", "SKILL2_END_FINISH"}};
// The trailing 1 matches the enumeration's start at IDEL = 1, so ATTACK, value 2, is the second
// string.
constexpr ConfigNames<AnimationConfig::STATUS, 4> STATUS_NAMES{{"IDEL", "ATTACK", "MOVE", "BEATEN"}, 1};
constexpr ConfigNames<AnimationConfig::TRIGGER, 19> TRIGGER_NAMES{{
    "playBeatenTrigger", "playIdelTrigger", "playAttackTrigger", "playWalkTrigger", "playAlertTrigger",
    "playSearchTrigger", "playThrowTrigger", "playAttackAimTrigger", "playEatTrigger", "playDiedTrigger",
    "playSkillTrigger", "playSkill2BefroeTrigger", "playSkill2DuringTrigger", "playSkill2EndTrigger",
    "playVaultWorkTrigger", "playWorking1Trigger", "playWorking2Trigger", "playWorking3Trigger",
    "playWorkingWalkTrigger"}};

}  // namespace

const char* AnimationConfig::Name(EVENT value) { return EVENT_NAMES.Name(value); }
const char* AnimationConfig::Name(STATUS value) { return STATUS_NAMES.Name(value); }
const char* AnimationConfig::Name(TRIGGER value) { return TRIGGER_NAMES.Name(value); }
std::optional<AnimationConfig::EVENT> AnimationConfig::EventFromName(std::string_view name) {
  return EVENT_NAMES.FromName(name);
}
std::optional<AnimationConfig::STATUS> AnimationConfig::StatusFromName(std::string_view name) {
  return STATUS_NAMES.FromName(name);
}
std::optional<AnimationConfig::TRIGGER> AnimationConfig::TriggerFromName(std::string_view name) {
  return TRIGGER_NAMES.FromName(name);
}
