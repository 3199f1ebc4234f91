#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The final fight's countdown: hidden until FINAL_FIGHT_START, then shows
// the game-time seconds left with two decimals ("179.98s"); on
// FINAL_FIGHT_END it hides and removes its object.
//
// Template fields: "wrap" (path of the object holding the display, hidden
// until the start), "timerTF" (path of its label).
class FinalFightCountdownTimer : public eng::Component {
 public:
  eng::Handle<eng::GameObject> wrap;
  eng::Handle<eng::Text> timerTF;

  bool isUpdated() const { return mIsUpdated; }
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnFinalFightStart();
  void OnFinalFightEnd();
  void ShowTime();

  bool mIsUpdated = false;
  float mFinishTime = 0.0f;
  bool mIsListening = false;
};
