#pragma once

#include <array>
#include <optional>
#include <string>

// What one scene hands to the next: choices made before a run and process
// flags. Never saved.
class BlackBoardVo {
 public:
  enum class LOADING_ENTER_MAIN_SCENE { GAME_NORMAL = 0, STREET = 1, FINAL_BOSS = 2, TUTORIAL = 3, VAULT = 4 };

  // Seconds between two video offers for diamonds.
  static constexpr float VIDEO_REWARD_GAP_SECONDS = 900.0f;

  BlackBoardVo();

  // Recomputes isCanShowGainDiamondVideoReward from the scaled clock, the last
  // video and whether an advert is ready.
  void CheckIADVideoRewardStatus();

  LOADING_ENTER_MAIN_SCENE enterSceneType = LOADING_ENTER_MAIN_SCENE::GAME_NORMAL;
  // Item ids of the three tool slots; an empty slot holds nothing.
  std::array<std::optional<std::string>, 3> choiceToolSelectMetaIDs;
  int choiceToolSelectIndex = 0;
  bool isAlreadyLogin = false;
  int choiceHereIndex = 0;
  bool isDuringFinalFight = false;
  bool isCanShowGainDiamondVideoReward = false;
  float lastPlayGainDiamondVideoTime = 0.0f;  // scaled seconds since process start
  bool notShowRedDotForPromoteDayTwo = false;
  bool notShowRedDotForPromoteDayThree = false;
};
