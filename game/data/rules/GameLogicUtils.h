#pragma once

#include "engine/core/Vector3.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// Game rules shared by several subsystems: zombie waves called in by bosses,
// area hits, the drop-position test, the rewards of a finished run, the
// rebirth price, the daily share reward, the final-fight entry test, the
// player's status hint and the hero-skill descriptions.
class GameLogicUtils {
 public:
  // Whom an area hit may damage.
  enum class HIT_TYPE {
    GOOD_MAN = 0,  // "GoodGuy" and "RoadBlock": the player, friendly NPCs, barricades
    BAD_MAN = 1,   // "BadGuy"
    ALL = 2,
  };

  // Side distance of a zombie wave from the player, world units.
  static constexpr float DROP_ADD_ABS_POS_X = 10.0f;
  // Length of the drop-position test's rays, world units.
  static constexpr float DROP_TEST_RAY_LENGTH = 10.0f;
  // Most height between the player and the floor under a drop spot, world units.
  static constexpr float DROP_FLOOR_MAX_HEIGHT_GAP = 0.5f;
  static constexpr const char* ZOMBIE_COMING_FX_PATH = "Prefab/FX/ZombieComing/ZombieComing";
  static constexpr const char* GUI_EFFECT_ROOT_PATH = "Canvas/GUIEffectRoot";

  // The player's scene object, null while there is none. The player's holder
  // provides it; without a provider there is no player.
  static void SetPlayerObjectProvider(std::function<eng::GameObject*()> provider);

  // Shows the warning, then spawns min to max - 1 zombies (min when max <= min)
  // picked from idArray, 10 units to one side of the player, or the other
  // side when that one cannot take them, or nowhere when neither can.
  static void CreateZombieWaveOnScene(int min, int max, const std::vector<std::string>& idArray);
  // The zombie warning under "Canvas/GUIEffectRoot"; nothing without that object.
  static void CreateZomieCommingEffectOnScene();
  // One shared hit of attackValue for every object of hitType within range
  // to the right and to the left of pos, each ray ending at the first "Wall".
  // An object reached by both rays is hit once.
  static void HitTargetWithRange(eng::Vector3 pos, float range, eng::GameObject* attacker, int attackValue,
                                 HIT_TYPE hitType);
  // Actors can be dropped at pos: a floor within 0.5 of the player's height
  // below it and no "Wall" between it and the player (10 units each way).
  static bool isDropPosAvailable(eng::Vector3 playerPos, eng::Vector3 pos);

  // The rewards of a finished run of survivalDays game days.
  static int GetGainRewardBoxNum(int survivalDays);
  static int GetGameFinishGainCoinsNum(int survivalDays);
  // Diamonds for the next rebirth of the current run.
  static int GetGameRebornDiamondCostNum();
  // The account has not had today's (local calendar day) share reward.
  static bool IsCanGainShareReward();
  // Every final mission item is in the run's talk history.
  static bool IsCanEnterFinalScene();
  // The hint text for the player's hunger, blood and energy (each good at
  // half its maximum or more).
  static std::string GetTipsTextByPlayerStatus();
  // The description of a hero skill at the account's level (at least 1).
  static std::string GetSkillDesc(const std::string& skillMetaID);

  GameLogicUtils() = delete;

 private:
  static eng::GameObject* GetPlayerObject();

  static inline std::function<eng::GameObject*()> mPlayerObjectProvider;
};
