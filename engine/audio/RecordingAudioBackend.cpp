/*
 * Turns each backend call into a log line and mirrors the state of the music voices in a shared
 * Record. Install hands the backend to Audio and the Record to the caller, and both hold it
 * through a shared pointer.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

namespace eng {

std::shared_ptr<RecordingAudioBackend::Record> RecordingAudioBackend::Install() {
  auto record = std::make_shared<Record>();
  // Swapping the backend also clears the service's voices, so the record starts in step with a
  // silent service.
  Audio::UseBackend(std::make_unique<RecordingAudioBackend>(record));
  return record;
}

RecordingAudioBackend::RecordingAudioBackend(std::shared_ptr<Record> record) : mRecord(std::move(record)) {}

void RecordingAudioBackend::PlayMusic(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                                      float volume) {
  mRecord->calls.push_back(
      fmt::format("music {} play {} {} {:.2f}", voice, clip->resourcePath(), loop ? "loop" : "once", volume));
  // voice indexes the arrays directly, so it must be 0 or 1.
  mRecord->musicClip[voice] = clip->resourcePath();
  mRecord->musicVolume[voice] = volume;
  mRecord->musicLoop[voice] = loop;
}

void RecordingAudioBackend::StopMusic(int voice) {
  mRecord->calls.push_back(fmt::format("music {} stop", voice));
  // The loop flag keeps its value from the last play.
  mRecord->musicClip[voice].clear();
  mRecord->musicVolume[voice] = 0.0f;
}

void RecordingAudioBackend::SetMusicVolume(int voice, float volume) {
  mRecord->calls.push_back(fmt::format("music {} volume {:.2f}", voice, volume));
  // Kept unrounded, unlike the log: 0.333 is logged as 0.33.
  mRecord->musicVolume[voice] = volume;
}

void RecordingAudioBackend::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
  mRecord->calls.push_back(fmt::format("effect {} {:.2f}", clip->resourcePath(), volume));
}

}  // namespace eng
