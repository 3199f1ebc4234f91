#pragma once

#include <functional>

namespace eng {
class GameObject;
}

// What a lift needs of the floor-choice dialog: the dialog component
// implements it, and calls back with the user and the chosen floor when the
// choice differs from the current floor.
class IElevatorChoiceFloorDialog {
 public:
  using Callback = std::function<void(eng::GameObject* user, int aimFloor)>;

  virtual ~IElevatorChoiceFloorDialog() = default;
  virtual void SetClickOkCallback(eng::GameObject* user, Callback callback) = 0;
};
