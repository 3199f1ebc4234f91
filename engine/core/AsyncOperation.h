#pragma once

#include <functional>

namespace eng {

// Progress of an asynchronous scene load or unload. A load with activation held
// back stops at progress 0.9 until SetAllowSceneActivation(true).
class AsyncOperation {
 public:
  float progress() const { return mProgress; }
  bool isDone() const { return mDone; }
  bool allowSceneActivation() const { return mAllowActivation; }
  void SetAllowSceneActivation(bool allow) { mAllowActivation = allow; }
  // Called once when done, after the scene-loaded notification.
  std::function<void(AsyncOperation&)> completed;

 private:
  friend class Runtime;
  friend class SceneList;
  float mProgress = 0.0f;
  bool mDone = false;
  bool mAllowActivation = true;
};

}  // namespace eng
