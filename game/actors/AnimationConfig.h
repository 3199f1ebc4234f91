#pragma once

#include <optional>
#include <string_view>

// Names shared by the program and the animation assets: events raised by
// clips and states, and the trigger parameters of the state machines.
class AnimationConfig {
 public:
  enum class EVENT : int {
    NONE = 0,
    IDEL_FINISH,
    ATTACK_FINISH,
    MOVE_FINSH,
    BEATN_FINSH,
    ALERT_FINISH,
    SEARCH_FINISH,
    TRIGERR_ATTACK,
    TRIGGER_THROW,
    THROW_FINISH,
    EAT_FINISH,
    TRIGGER_EAT,
    DIED_FINISH,
    SKILL2_BEFORE_FINISH,
    SKILL2_END_FINISH,
  };
  // Declared; nothing reads it.
  enum class STATUS : int { IDEL = 1, ATTACK, MOVE, BEATEN };
  enum class TRIGGER : int {
    playBeatenTrigger = 0,
    playIdelTrigger,
    playAttackTrigger,
    playWalkTrigger,
    playAlertTrigger,
    playSearchTrigger,
    playThrowTrigger,
    playAttackAimTrigger,
    playEatTrigger,
    playDiedTrigger,
    playSkillTrigger,
    playSkill2BefroeTrigger,
    playSkill2DuringTrigger,
    playSkill2EndTrigger,
    playVaultWorkTrigger,
    playWorking1Trigger,
    playWorking2Trigger,
    playWorking3Trigger,
    playWorkingWalkTrigger,
  };

  // Member names ("ATTACK_FINISH"); "" for a value outside the enumeration.
  static const char* Name(EVENT value);
  static const char* Name(STATUS value);
  static const char* Name(TRIGGER value);
  // Exact, case-sensitive; nullopt for any other text.
  static std::optional<EVENT> EventFromName(std::string_view name);
  static std::optional<STATUS> StatusFromName(std::string_view name);
  static std::optional<TRIGGER> TriggerFromName(std::string_view name);
};
