#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The overlay after a sleep ("m11"): bars close in from the top and the
// bottom edge, the screen goes black, a message fades in and out, the bars
// open again; 4.6 real seconds during which game time holds one more pause.
//
// Template fields: "top", "bottom" (the bar pictures), "bg" (full-screen
// picture), "msgTF".
class SleepEffectManger : public eng::Component {
 public:
  static constexpr float BAR_SECONDS = 0.4f;
  static constexpr float BG_SECONDS = 0.3f;
  static constexpr float MSG_SECONDS = 0.7f;
  static constexpr float BEFORE_MSG_SECONDS = 0.6f;
  static constexpr float MSG_HOLD_SECONDS = 1.5f;
  static constexpr float CLOSED_BAR_SCALE = 4.0f;

  eng::Handle<eng::Image> top;
  eng::Handle<eng::Image> bottom;
  eng::Handle<eng::Image> bg;
  eng::Handle<eng::Text> msgTF;

  void OnShowSleepEffect();
  // false hides the four parts; true shows them in their start state.
  void SetAssertBaseOnStatus(bool isShow);

  bool isPlaying() const { return mIsPlaying; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnApplicationQuit() override { mIsDuringQuit = true; }

 private:
  void OnSequenceEnd();

  bool mIsListening = false;
  bool mIsDuringQuit = false;
  bool mIsPlaying = false;
};
