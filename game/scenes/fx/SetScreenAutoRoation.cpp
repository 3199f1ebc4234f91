/*
 * Applies the landscape-only rotation settings whenever the component is enabled; nothing here
 * restores the earlier settings when it is disabled.
 */
#include "game/scenes/fx/SetScreenAutoRoation.h"

#include "engine/app/ScreenOrientation.h"

void SetScreenAutoRoation::OnEnable() {
  eng::ScreenOrientation::SetAutorotateToPortrait(false);
  eng::ScreenOrientation::SetAutorotateToPortraitUpsideDown(false);
  eng::ScreenOrientation::SetAutorotateToLandscapeLeft(true);
  eng::ScreenOrientation::SetAutorotateToLandscapeRight(true);
  eng::ScreenOrientation::SetAutoRotate(true);
}
