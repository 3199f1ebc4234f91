#pragma once

#include "engine/core/FrameSystem.h"

namespace eng {

// Puts what is waiting on disk when the application pauses or quits and
// after a scene change: the queued background saves, then the preferences.
// The save store and the preferences make it on first use.
class StorageFlushSystem : public FrameSystem {
 public:
  // Makes the system in the current runtime unless it is there already.
  static void Ensure();

  StorageFlushSystem();
  ~StorageFlushSystem() override;

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The queued saves, then the preferences if they changed (a failure is logged).
  static void FlushAll();

 private:
  int mSceneListener = 0;
};

}  // namespace eng
