#pragma once

#include "engine/core/Component.h"
#include "engine/input/GestureEvent.h"

#include <functional>

namespace eng {

// Lets an object react to taps on itself: onTap runs when a tap picks this
// object (its own sprite, or whatever the gesture picker returns).
class TapReceiver final : public Component {
 public:
  std::function<void(const GestureEvent&)> onTap;
};

}  // namespace eng
