#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace eng {
class Collider2D;
}
class FinalFightDropZombieProxy;

// The final fight: on FINAL_FIGHT_START zombies drop into the scene by a
// fixed timetable of 24 lines for FINAL_FIGHT_COUNT_DOWN_TIME seconds of game
// time, then FINAL_FIGHT_END is announced. The player's death stops the
// drops. All times are scaled, so dialogs stop the fight.
//
// Template field: "dropZombieAreas" ({"0": path, "1": path, ...}: objects
// whose colliders are the drop areas).
class FinalFightManger : public eng::Component {
 public:
  struct DropLine {
    const char* templateID;
    float startDropTime;
    float dropGap;
    int eachDropNum;
  };
  static constexpr int DROP_TIMES = 5;
  static constexpr const char* GAME_FINISH_EVENT = "GameFinish";
  static constexpr int MAX_AREAS = 16;
  static const std::vector<DropLine>& Timetable();

  std::vector<eng::Handle<eng::Collider2D>> dropZombieAreas;

  FinalFightManger();
  ~FinalFightManger() override;
  bool isTick() const { return mIsTick; }
  const std::vector<std::unique_ptr<FinalFightDropZombieProxy>>& dropProxies() const { return mAllDropProxyList; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnFinalFightStart();
  void OnPlayerDied();
  void OnTimeUp();
  void RemoveListeners();

  std::vector<std::unique_ptr<FinalFightDropZombieProxy>> mAllDropProxyList;
  float mStartTime = 0.0f;
  bool mIsTick = false;
  bool mIsListening = false;
};
