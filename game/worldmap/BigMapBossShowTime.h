#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

#include <string>

// A boss's introduction, added to its map icon: touch is blocked, the camera
// swings to the boss, its show-time banner ("Prefab/GUI/BossShowTime/<id>_ShowTime"
// under "Canvas/GUIEffectRoot") plays, then the camera swings back to the
// player and touch returns: 7 s of scaled time in all.
class BigMapBossShowTime : public eng::Component {
 public:
  static constexpr float FORCE_TO_BOSS_TIME = 1.0f;
  static constexpr float WAIT_FOR_SHOW_TIME_TIME = 1.0f;
  static constexpr float FORCE_TO_PLAYER_TIME = 1.0f;
  static constexpr float SHOW_TIME_PLAY_TIME = 5.0f;
  static constexpr const char* PLAYER_ICON_PATH = "SceneRoot/BigMapPlayer";
  static constexpr const char* SHOW_TIME_FOLDER = "Prefab/GUI/BossShowTime/";
  static constexpr const char* GUI_EFFECT_ROOT = "Canvas/GUIEffectRoot";

  void SetMetaID(std::string metaID) { mBossMetaID = std::move(metaID); }
  const std::string& metaID() const { return mBossMetaID; }

 protected:
  void Start() override;

 private:
  eng::Coroutine PlayShowTime();

  std::string mBossMetaID;
};
