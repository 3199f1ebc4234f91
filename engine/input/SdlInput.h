#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace eng {

// Turns SDL's keyboard, mouse and touch events into InputEvents. The first
// finger down drives the pointer until it lifts; other fingers are ignored,
// and so are the mouse events SDL makes up from touches.
class SdlInput {
 public:
  // width, height: the window in pixels, to place touches (SDL gives them 0..1).
  std::optional<InputEvent> Translate(const SDL_Event& event, int width, int height);

 private:
  std::optional<int64_t> mFinger;  // the finger driving the pointer
};

}  // namespace eng
