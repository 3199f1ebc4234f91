#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace eng {

class GestureDispatcher;
class InputScript;

// Keyboard and pointer state. Events queue up between frames (from SDL or an
// input script) and are applied at the start of the next frame, in the input
// slot; the "down" and "up" answers then hold for exactly that frame.
class InputSystem final : public FrameSystem {
 public:
  static constexpr int MOUSE_BUTTONS = 3;

  InputSystem();
  ~InputSystem() override;

  // Before other input-slot work, so everything in the frame sees this frame's input.
  int order() const override { return -1000; }
  void OnInput() override;

  void Enqueue(const InputEvent& event) { mQueue.push_back(event); }
  // The script's frame 0 is the next frame.
  void SetScript(std::unique_ptr<InputScript> script);
  InputScript* script() const { return mScript.get(); }

  bool GetKey(KeyCode key) const { return Test(mHeld, key); }
  bool GetKeyDown(KeyCode key) const { return Test(mDown, key); }
  bool GetKeyUp(KeyCode key) const { return Test(mUp, key); }
  bool anyKey() const { return mHeld.any(); }
  bool anyKeyDown() const { return mDown.any(); }
  bool GetMouseButton(int button) const { return InRange(button) && mButtonHeld[button]; }
  bool GetMouseButtonDown(int button) const { return InRange(button) && mButtonDown[button]; }
  bool GetMouseButtonUp(int button) const { return InRange(button) && mButtonUp[button]; }
  Vector2 mousePosition() const { return mMouse; }

  GestureDispatcher& gestures() { return *mGestures; }

 private:
  static bool Test(const std::bitset<KEY_CODE_COUNT>& set, KeyCode key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < KEY_CODE_COUNT && set.test(i);
  }
  static bool InRange(int button) { return button >= 0 && button < MOUSE_BUTTONS; }
  void Apply(const InputEvent& event, double time);

  std::unique_ptr<GestureDispatcher> mGestures;
  std::vector<InputEvent> mQueue;
  std::unique_ptr<InputScript> mScript;
  int mScriptFrame = 0;
  double mScriptSeconds = 0.0;

  std::bitset<KEY_CODE_COUNT> mHeld;
  std::bitset<KEY_CODE_COUNT> mDown;
  std::bitset<KEY_CODE_COUNT> mUp;
  std::array<bool, MOUSE_BUTTONS> mButtonHeld{};
  std::array<bool, MOUSE_BUTTONS> mButtonDown{};
  std::array<bool, MOUSE_BUTTONS> mButtonUp{};
  Vector2 mMouse;
};

}  // namespace eng
