/*
 * Ties the name "AudioPlayer" to its class in the component registry.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

void RegisterAudioComponents() { ComponentRegistry::Register<AudioPlayer>("AudioPlayer"); }

}  // namespace eng
