#pragma once

namespace eng {
class GameObject;
}

// Anything the player searches or uses by tapping it.
class IInteractiveable {
 public:
  virtual ~IInteractiveable() = default;

  // Horizontal distance the player walks up to before using it.
  virtual float InteractiveRange() const = 0;
  // The player plays the search animation before the use.
  virtual bool IsPlayUseInteractiveItemAnimation() const = 0;
  // user is the player's scene object.
  virtual void Interactive(eng::GameObject* user) = 0;
};
