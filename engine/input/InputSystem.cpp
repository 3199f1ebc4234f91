/*
 * Applies a frame's input to key and button state and passes pointer events on to the gestures.
 * OnInput clears the previous frame's down and up marks, adds the script's events behind those
 * already queued, then applies them in order with one shared time. Held state carries over between
 * frames.
 */
#include "engine/input/InputSystem.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/InputScript.h"

namespace eng {

InputSystem::InputSystem() : mGestures(std::make_unique<GestureDispatcher>()) {}
// Deleting through the unique_ptr members needs their complete types, which are included above.
InputSystem::~InputSystem() = default;

void InputSystem::SetScript(std::unique_ptr<InputScript> script) {
  mScript = std::move(script);
  mScriptFrame = 0;
  mScriptSeconds = 0.0;
}

void InputSystem::OnInput() {
  mDown.reset();
  mUp.reset();
  mButtonDown.fill(false);
  mButtonUp.fill(false);
  if (mScript) {
    std::vector<InputEvent> scripted;
    // Pumped before the counters advance, so a new script starts at frame 0 and 0 seconds.
    mScript->Pump(mScriptFrame, mScriptSeconds, scripted);
    mQueue.insert(mQueue.end(), scripted.begin(), scripted.end());
    ++mScriptFrame;
    mScriptSeconds += Time::unscaledDeltaTime();
  }
  // Handlers may queue more input; that waits for the next frame.
  std::vector<InputEvent> events;
  events.swap(mQueue);
  const double now = Time::unscaledTime();
  for (const auto& e : events) Apply(e, now);
}

void InputSystem::Apply(const InputEvent& event, double time) {
  const int key = static_cast<int>(event.key);
  switch (event.type) {
    case InputEvent::Type::KeyDown:
      // A repeated KeyDown for a held key is dropped, so mDown marks the change alone.
      if (key <= 0 || key >= KEY_CODE_COUNT || mHeld.test(key)) return;
      mHeld.set(key);
      mDown.set(key);
      return;
    case InputEvent::Type::KeyUp:
      // A press and release within one frame leave both mDown and mUp set, with mHeld clear.
      if (key <= 0 || key >= KEY_CODE_COUNT || !mHeld.test(key)) return;
      mHeld.reset(key);
      mUp.set(key);
      return;
    case InputEvent::Type::PointerDown:
      mMouse = event.position;
      // The position is taken even when the press is ignored, but returning here keeps it from the
      // gestures.
      if (!InRange(event.button) || mButtonHeld[event.button]) return;
      mButtonHeld[event.button] = true;
      mButtonDown[event.button] = true;
      break;
    case InputEvent::Type::PointerUp:
      mMouse = event.position;
      if (!InRange(event.button) || !mButtonHeld[event.button]) return;
      mButtonHeld[event.button] = false;
      mButtonUp[event.button] = true;
      break;
    case InputEvent::Type::PointerMove:
      mMouse = event.position;
      break;
    case InputEvent::Type::Quit:
      Application::Quit();
      return;
  }
  mGestures->OnPointer(event, time);
}

}  // namespace eng
