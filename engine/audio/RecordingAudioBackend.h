#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// A backend that plays nothing and writes down what it was asked, for tests.
// Log lines: "music <voice> play <clip> loop|once <volume>", "music <voice>
// volume <volume>", "music <voice> stop", "effect <clip> <volume>" (volumes
// with two decimals). The record outlives the backend, so a test can keep it.
class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Record {
    std::vector<std::string> calls;
    // What each music voice plays now ("" when stopped) and at what volume.
    std::string musicClip[MUSIC_VOICES];
    float musicVolume[MUSIC_VOICES] = {0.0f, 0.0f};
    bool musicLoop[MUSIC_VOICES] = {false, false};
  };

  // Puts a recording backend behind the audio service and returns its record.
  static std::shared_ptr<Record> Install();

  explicit RecordingAudioBackend(std::shared_ptr<Record> record);

  std::string driver() const override { return "recording"; }
  void PlayMusic(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void StopMusic(int voice) override;
  void SetMusicVolume(int voice, float volume) override;
  void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;

 private:
  std::shared_ptr<Record> mRecord;
};

}  // namespace eng
