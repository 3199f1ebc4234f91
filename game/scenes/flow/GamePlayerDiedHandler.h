#pragma once

#include "game/framework/QFMediatorBasic.h"

// The end of a life: the lose dialog, rebirth and game over.
// Made once at boot and kept for the life of the process.
//
// A death ("m28") marks the run invalid and opens the lose dialog; later
// deaths in the same scene are ignored. A rebirth ("m30") restores the player
// in the safe house and saves the run at once, so a rebirth already paid for
// survives a quit. Giving up ("m31") gives the boxes and coins of the days
// survived once the server has acknowledged the end of the run, then goes
// back to "Welcome"; a second "m31" in the same scene sends nothing more.
class GamePlayerDiedHandler : public QFMediatorBasic {
 public:
  static constexpr const char* GAME_OVER_EVENT = "gameOver";
  static constexpr const char* SHARE_EVENT = "ShareContent";
  static constexpr const char* FLY_MSG_SHARE_BOX = "FlyMsg_11";
  static constexpr const char* FLY_MSG_SHARED = "FlyMsg_12";

  GamePlayerDiedHandler() = default;

  void RegisterEvent() override;

  void OnReceivePlayerDied();
  void OnReceiveRebornInSafeHouse();
  void OnReceiveGameOver();
  void OnReceiveSharedSucceed();

  // Makes the first safe house of the map the current building and puts the
  // map marker on it; false, changing nothing, when there is none.
  static bool EnterSafeHouse();
};
