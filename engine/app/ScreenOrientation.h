#pragma once

namespace eng {

// Which device orientations the screen may turn to by itself. A desktop
// window never turns; the settings are kept for the game to set and read.
class ScreenOrientation {
 public:
  static bool autoRotate();
  static void SetAutoRotate(bool on);
  static bool autorotateToPortrait();
  static void SetAutorotateToPortrait(bool on);
  static bool autorotateToPortraitUpsideDown();
  static void SetAutorotateToPortraitUpsideDown(bool on);
  static bool autorotateToLandscapeLeft();
  static void SetAutorotateToLandscapeLeft(bool on);
  static bool autorotateToLandscapeRight();
  static void SetAutorotateToLandscapeRight(bool on);
  // Back to the defaults (also at a process reset): no automatic turning,
  // every orientation allowed.
  static void Reset();
};

}  // namespace eng
