#pragma once

#include <memory>

// Owns the engine's global time scale. Several reasons can pause the game at
// once (every open dialog holds one pause); scaled time runs at the normal
// scale only while no pause is held.
class QFTimeScale {
 public:
  static QFTimeScale& instance();
  // Tests: forget the singleton, as in a new process.
  static void ResetInstance();

  // Holds one more pause; the time scale becomes 0.
  void Pause();
  // Releases one pause (never below none); the last one restores the normal scale.
  void Resume();
  // The scale while no pause is held; takes effect at once when none is.
  void SetTimeScale(float scale);
  // Releases every pause and restores the normal scale.
  void Clear();

  int GetPauseLockNum() const { return mPauseLockNum; }
  float GetNormalTimeScale() const { return mNormalTimeScale; }

 private:
  QFTimeScale() = default;

  static std::unique_ptr<QFTimeScale> mInstance;

  float mNormalTimeScale = 1.0f;
  int mPauseLockNum = 0;
};
