#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/GestureRecognizer.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class GameObject;
struct InputEvent;

// The gesture state: the recogniser, the listeners and the picker. Owned by
// the InputSystem, which feeds it pointer events in the input slot; see
// Gestures for the public face.
class GestureDispatcher {
 public:
  using Listener = std::function<void(const GestureEvent&)>;
  using Picker = std::function<GameObject*(Vector3 world)>;
  using UiHitTest = std::function<bool(Vector2 screen)>;

  int AddListener(GestureType type, Listener listener);
  void RemoveListener(int id);
  int listenerCount() const { return static_cast<int>(mListeners.size()); }

  // Null brings back the default: the topmost sprite whose bounds hold the point.
  void SetPicker(Picker picker) { mPicker = std::move(picker); }
  GameObject* Pick(Vector3 world);
  static GameObject* PickSprite(Vector3 world);
  // Null: nothing counts as interface.
  void SetUiHitTest(UiHitTest test) { mUiHitTest = std::move(test); }

  // Button 0 pointer events; time in seconds of unscaled time.
  void OnPointer(const InputEvent& event, double time);

  GestureRecognizer& recognizer() { return mRecognizer; }

 private:
  struct Entry {
    int id;
    GestureType type;
    Listener listener;
    bool removed = false;
  };
  void Deliver(const RecognizedGesture& gesture);

  std::vector<std::shared_ptr<Entry>> mListeners;
  int mNextId = 1;
  Picker mPicker;
  GestureRecognizer mRecognizer;
  Handle<GameObject> mStartTarget;  // under the pointer where it went down
  UiHitTest mUiHitTest;
  bool mStartOverUi = false;  // the pointer went down on the interface
};

}  // namespace eng
