/*
 * Stores the auto-rotation switch and the four allowed orientations as flags, reached through one
 * accessor that also ties them to the process reset.
 */
#include "engine/app/ScreenOrientation.h"

#include "engine/core/ProcessReset.h"

namespace eng {

namespace {

struct State {
  bool autoRotate = false;
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;
};

State& state() {
  static State s;
  static ProcessResetHook processReset(&ScreenOrientation::Reset);
  // The hook is constructed once, but Arm runs on every access, including the one Reset itself
  // makes through state().
  processReset.Arm();
  return s;
}

}  // namespace

bool ScreenOrientation::autoRotate() { return state().autoRotate; }
void ScreenOrientation::SetAutoRotate(bool on) { state().autoRotate = on; }
bool ScreenOrientation::autorotateToPortrait() { return state().portrait; }
void ScreenOrientation::SetAutorotateToPortrait(bool on) { state().portrait = on; }
bool ScreenOrientation::autorotateToPortraitUpsideDown() { return state().portraitUpsideDown; }
void ScreenOrientation::SetAutorotateToPortraitUpsideDown(bool on) { state().portraitUpsideDown = on; }
bool ScreenOrientation::autorotateToLandscapeLeft() { return state().landscapeLeft; }
void ScreenOrientation::SetAutorotateToLandscapeLeft(bool on) { state().landscapeLeft = on; }
bool ScreenOrientation::autorotateToLandscapeRight() { return state().landscapeRight; }
void ScreenOrientation::SetAutorotateToLandscapeRight(bool on) { state().landscapeRight = on; }
// Restores the member initialisers: autoRotate false, the four orientations true. The object is
// overwritten in place, so references from state() stay valid.
void ScreenOrientation::Reset() { state() = State{}; }

}  // namespace eng
