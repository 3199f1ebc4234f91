#pragma once

#include "engine/core/Handle.h"

class BigMapLogicManger;
namespace eng {
struct GestureEvent;
}

// Turns touch releases on the map into tile taps: a release inside the 30 x 20
// grid that picked no scene object and is not on the interface becomes
// ClickAtEmptyTile(x, y). While it is set up the map's own sprites (tiles,
// icons, markers) are not picked, so they never swallow a tap.
class BigMapSceneTouchProxy {
 public:
  explicit BigMapSceneTouchProxy(BigMapLogicManger* logicManger);
  ~BigMapSceneTouchProxy();
  BigMapSceneTouchProxy(const BigMapSceneTouchProxy&) = delete;
  BigMapSceneTouchProxy& operator=(const BigMapSceneTouchProxy&) = delete;

  void Initialize();
  void Destory();

  bool isEnable() const { return mIsEnable; }
  void SetEnable(bool enable) { mIsEnable = enable; }

  void OnTouchRelease(const eng::GestureEvent& event);

 private:
  eng::Handle<BigMapLogicManger> mLogicManger;
  bool mIsEnable = false;
  int mListenerId = 0;
};
