/*
 * Converts one SDL event at a time into at most one engine InputEvent; nullopt means there is
 * nothing to queue. Keys and mouse buttons go through small mapping helpers, while touches are
 * folded into a single pointer. The finger id remembered between calls is the sole state, so
 * events must be passed in the order SDL delivered them.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

namespace eng {

namespace {

// Letters, digits and function keys are mapped by offset, which relies on both enums listing them
// in unbroken runs: SDLK_c is SDLK_a + 2, giving KeyCode::A + 2, which is C.
std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return std::nullopt;
  }
}

// SDL numbers middle before right; here right is 1 and middle is 2.
std::optional<int> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, int width, int height) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so holding a key yields a single KeyDown.
      if (event.key.repeat) return std::nullopt;
      auto key = KeyOf(event.key.keysym.sym);
      if (!key) return std::nullopt;
      return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputEvent::PointerMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      auto button = ButtonOf(event.button.button);
      if (!button) return std::nullopt;
      const Vector2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(at, *button)
                                               : InputEvent::PointerUp(at, *button);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int64_t finger = static_cast<int64_t>(event.tfinger.fingerId);
      // A touch at 0.5 across an 800 pixel wide window becomes x = 400.
      const Vector2 at{event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)};
      if (event.type == SDL_FINGERDOWN) {
        if (mFinger) return std::nullopt;
        mFinger = finger;
        return InputEvent::PointerDown(at);
      }
      if (!mFinger || finger != *mFinger) return std::nullopt;
      if (event.type == SDL_FINGERUP) {
        // Frees the pointer for the next finger that touches down. A finger already resting on the
        // screen stays ignored, since its motion finds mFinger empty.
        mFinger.reset();
        return InputEvent::PointerUp(at);
      }
      return InputEvent::PointerMove(at);
    }
    default: return std::nullopt;
  }
}

}  // namespace eng
