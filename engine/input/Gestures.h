#pragma once

#include "engine/core/Vector3.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/GestureRecognizer.h"

#include <functional>

namespace eng {

class GameObject;

// Mouse and touch gestures (see GestureRecognizer for how they are told
// apart). Listeners are called in the input slot, in the order they were
// added; adding or removing listeners during a delivery takes effect from the
// next event. The state belongs to the runtime (Runtime::Reset clears it).
class Gestures {
 public:
  using Listener = std::function<void(const GestureEvent&)>;
  using Picker = std::function<GameObject*(Vector3 world)>;

  static int AddListener(GestureType type, Listener listener);
  static void RemoveListener(int id);

  // Chooses the object under a world point; null brings back the default
  // (the topmost active sprite whose bounds hold the point, in draw order).
  static void SetPicker(Picker picker);
  static GameObject* Pick(Vector3 world);

  // Tells whether a screen point is on the interface (the UISystem sets it);
  // gestures that start there are delivered with overUi set and no target.
  static void SetUiHitTest(std::function<bool(Vector2 screen)> test);

  static const GestureSettings& settings();
  static void SetSettings(const GestureSettings& settings);
};

}  // namespace eng
