#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The search progress bar over the player: "START_PLAY_SEARCH_LOADING" fills
// the child "Progress" (its x scale) over 2 s of game time beside the child
// "Bg" and hides both when full; "SEARCH_COMMAND_QUIT" hides them at once.
class ActorSearcLoadingBar : public eng::Component {
 public:
  static constexpr float SEARCH_TIME = 2.0f;

  void Show();
  void Hide();

  bool isShown() const;
  float fill() const;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  eng::Handle<eng::GameObject> mBgGo;
  eng::Handle<eng::Transform> mProgressTrans;
  eng::TweenPtr mFillTween;
  bool mIsListening = false;
};
