/*
 * Keeps the screen size and sleep timeout in one static struct that the setters change and the
 * getters read.
 */
#include "engine/app/Screen.h"

namespace eng {

namespace {
struct ScreenState {
  int width = 1280;
  int height = 720;
  int sleepTimeout = -2;  // system setting
};
ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetSize(int width, int height) {
  // Each side is checked alone: SetSize(0, 600) keeps the width and sets the height.
  if (width > 0) State().width = width;
  if (height > 0) State().height = height;
}

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { State().sleepTimeout = value; }

}  // namespace eng
