#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// One floating message: invisible during its delay, then it rises 50 units
// over 1 s (on unscaled time, so also under a dialog) and goes back to its pool.
class GUIFlyMsg : public eng::Component {
 public:
  static constexpr float FLY_DISTANCE = 50.0f;
  static constexpr float FLY_TIME = 1.0f;

  // Template settings: "msgTF" (rich-text label), "bg" (the backing).
  eng::Handle<eng::Text> msgTF;
  eng::Handle<eng::GameObject> bg;

  // An error shows as "<color=red>" + text.
  void ShowMsg(const std::string& text, bool isError, float delay);
  void ShowFlyMsg(float delay);

  // The delay of the flight under way.
  float delay() const { return mDelay; }
  // The delay is over and the message shows.
  bool isVisible() const { return mVisible; }

  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  void SetVisible(bool visible);

  float mDelay = 0.0f;
  bool mVisible = false;
};
