/*
 * Registers the player by name, along with the clip type that VideoPlayer::ReadFields asks
 * Resources for.
 */
#include "engine/video/VideoComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace eng {

void RegisterVideoComponents() {
  ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
  Resources::RegisterKind<VideoClip>();
}

}  // namespace eng
