#pragma once

#include <memory>
#include <string>

namespace eng {

class AudioClip;

// What the audio service asks of a sound device. Two music voices let one
// track fade out while the next fades in; effects play once on a small pool
// of channels. Volumes are linear, 0 to 1.
class AudioBackend {
 public:
  static constexpr int MUSIC_VOICES = 2;
  static constexpr int EFFECT_CHANNELS = 8;

  virtual ~AudioBackend() = default;

  // The driver in use ("pulseaudio", "dummy", "recording"); empty when silent.
  virtual std::string driver() const = 0;

  // voice is 0 or 1. Playing on a busy voice replaces what it played.
  virtual void PlayMusic(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
  virtual void StopMusic(int voice) = 0;
  virtual void SetMusicVolume(int voice, float volume) = 0;
  // On a free effect channel; when all are busy the oldest effect is cut.
  virtual void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
};

}  // namespace eng
