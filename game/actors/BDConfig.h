#pragma once

#include <optional>
#include <string_view>

// Names shared by the program and the behaviour-tree assets. Trees store the
// numbers; the program sends and registers the member names.
class BDConfig {
 public:
  // Height above an actor's origin from which target rays start.
  static constexpr float RAYCAST_OFFSET_Y = 0.2f;

  enum class EVENT : int {
    PLAY_ALERT_EFFECT = 0,
    PLAY_BLOOD_CHANGE_EFFECT,
    SEARCH_COMMAND_QUIT,
    ATTACK_TARGET,
    THROW_ITEM,
    PLAY_ATTACK_COMMAND_QUIT,
    ENTER_MOVE_AND_ATTACK_COMMAND,
    ENTER_SEARCH_COMMAND,
    ENTER_THROW_COMMAND,
    QUIT_THROW_COMMAND,
    WANT_SHOOT_BUT_NO_BULLET,
    EAT_ITEM,
    ZOMBIE_FOUND_ENEMEY,
    RECEIVE_HIT_INFO,
    START_PLAY_SEARCH_LOADING,
    ZOMBIE_FOUND_ENEMEY_NO_ALERT,
  };
  enum class ZOMBIE_TARGET_TYPE : int { AIM_TARGET = 0, ATTACK_TARGET, MOVE_TO_TARGET };
  enum class ZOMBIE_RANGE_TYPE : int { CHASE = 0, ATTACK, NEAR_BODY };
  enum class AIM_TYPE : int { TARGET = 0, POS };

  // Member names ("RECEIVE_HIT_INFO"); "" for a value outside the enumeration.
  static const char* Name(EVENT value);
  static const char* Name(ZOMBIE_TARGET_TYPE value);
  static const char* Name(ZOMBIE_RANGE_TYPE value);
  static const char* Name(AIM_TYPE value);
  // Exact, case-sensitive; nullopt for any other text.
  static std::optional<EVENT> EventFromName(std::string_view name);
  static std::optional<ZOMBIE_TARGET_TYPE> ZombieTargetTypeFromName(std::string_view name);
  static std::optional<ZOMBIE_RANGE_TYPE> ZombieRangeTypeFromName(std::string_view name);
  static std::optional<AIM_TYPE> AimTypeFromName(std::string_view name);
};
