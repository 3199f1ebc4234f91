/*
 * Forwards each static call to the AudioSystem held by the runtime, so callers need no reference
 * to it and no state is kept here. Volumes, fades and the choice of voice are all worked out
 * there.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace eng {

namespace {
// Looked up anew on each call rather than cached, so no reference is left dangling when the
// runtime starts over.
AudioSystem& System() { return Runtime::instance().GetSystem<AudioSystem>(); }
}  // namespace

void Audio::PlayMusic(std::string_view clip, bool loop) { System().PlayMusic(clip, loop); }
void Audio::CrossFadeMusic(std::string_view clip, float seconds, bool loop) {
  System().CrossFadeMusic(clip, seconds, loop);
}
void Audio::StopMusic() { System().StopMusic(); }
std::string Audio::music() { return System().music(); }
void Audio::SetMusicVolume(float volume) { System().SetMusicVolume(volume); }
float Audio::musicVolume() { return System().musicVolume(); }

void Audio::PlayEffect(std::string_view clip, float volume) { System().PlayEffect(clip, volume); }

void Audio::SetMasterMusicVolume(float volume) { System().SetMasterMusicVolume(volume); }
float Audio::masterMusicVolume() { return System().masterMusicVolume(); }
void Audio::SetMasterEffectsVolume(float volume) { System().SetMasterEffectsVolume(volume); }
float Audio::masterEffectsVolume() { return System().masterEffectsVolume(); }

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) { System().UseBackend(std::move(backend)); }
// Going through backend() is what opens the default device when none is set.
std::string Audio::driver() { return System().backend().driver(); }

}  // namespace eng
