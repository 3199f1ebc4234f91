#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace eng {
class Collider2D;
class Component;
class GameObject;
class SpriteRenderer;
}  // namespace eng

// What both chest kinds share: their sprites, tap collider and the
// "IconMark" child, and the fade-out once emptied.
class ChestBoxParts {
 public:
  static constexpr const char* ICON_MARK = "IconMark";
  static constexpr float FADE_DELAY = 0.4f;
  static constexpr float FADE_SECONDS = 0.5f;

  void Take(eng::GameObject& chest);
  // Collider on and mark shown, or both off.
  void RefreshBoxTouchDisplay(bool canTouch);
  // Fades every sprite to clear (white, alpha 0) after the delay, then runs
  // done; a chest without sprites runs done at once. The tween is bound to
  // owner and dies with it.
  void FadeOut(eng::Component& owner, std::function<void()> done);

  bool hasSprites() const { return !mAllChildSpArray.empty(); }

 private:
  std::vector<eng::Handle<eng::SpriteRenderer>> mAllChildSpArray;
  eng::Handle<eng::Collider2D> mCollder2D;
  eng::Handle<eng::GameObject> iconMark;
  eng::Color mCurrentColor = eng::Color::white();
};
