/*
 * Keeps one name table for each BDConfig enumeration and answers lookups both ways. Name indexes
 * the table by value, and the FromName functions scan it for equal text, so the order of the
 * entries is what ties a name to its number.
 */
#include "game/actors/BDConfig.h"

#include "game/actors/ConfigNames.h"

namespace {

// Entry i names value i. An entry left out would be a null pointer that FromName then compares
// with, so the size and the list have to change together.
constexpr ConfigNames<BDConfig::EVENT, 16> EVENT_NAMES{{
    "PLAY_ALERT_EFFECT", "PLAY_BLOOD_CHANGE_EFFECT", "SEARCH_COMMAND_QUIT", "ATTACK_TARGET", "THROW_ITEM",
    "PLAY_ATTACK_COMMAND_QUIT", "ENTER_MOVE_AND_ATTACK_COMMAND", "ENTER_SEARCH_COMMAND", "ENTER_THROW_COMMAND",
    "QUIT_THROW_COMMAND", "WANT_SHOOT_BUT_NO_BULLET", "EAT_ITEM", "ZOMBIE_FOUND_ENEMEY", "RECEIVE_HIT_INFO",
    "START_PLAY_SEARCH_LOADING", "ZOMBIE_FOUND_ENEMY_NO_ALERT"}};
constexpr ConfigNames<BDConfig::ZOMBIE_TARGET_TYPE, 3> TARGET_NAMES{{"AIM_TARGET", "ATTACK_TARGET", "MOVE_TO_TARGET"}};
constexpr ConfigNames<BDConfig::ZOMBIE_RANGE_TYPE, 3> RANGE_NAMES{{"CHASE", "ATTACK", "NEAR_BODY"}};
constexpr ConfigNames<BDConfig::AIM_TYPE, 2> AIM_NAMES{{"TARGET", "POS"}};

}  // namespace

const char* BDConfig::Name(EVENT value) { return EVENT_NAMES.Name(value); }
const char* BDConfig::Name(ZOMBIE_TARGET_TYPE value) { return TARGET_NAMES.Name(value); }
const char* BDConfig::Name(ZOMBIE_RANGE_TYPE value) { return RANGE_NAMES.Name(value); }
const char* BDConfig::Name(AIM_TYPE value) { return AIM_NAMES.Name(value); }
std::optional<BDConfig::EVENT> BDConfig::EventFromName(std::string_view name) { return EVENT_NAMES.FromName(name); }
// The same text can stand in two tables: "ATTACK_TARGET" gives 1 here but 3 from EventFromName.
std::optional<BDConfig::ZOMBIE_TARGET_TYPE> BDConfig::ZombieTargetTypeFromName(std::string_view name) {
  return TARGET_NAMES.FromName(name);
}
std::optional<BDConfig::ZOMBIE_RANGE_TYPE> BDConfig::ZombieRangeTypeFromName(std::string_view name) {
  return RANGE_NAMES.FromName(name);
}
std::optional<BDConfig::AIM_TYPE> BDConfig::AimTypeFromName(std::string_view name) { return AIM_NAMES.FromName(name); }
