#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace eng {

// The sound device through SDL_mixer: 44.1 kHz stereo, channels 0 and 1 for
// the music voices, then the effect pool. Opens at construction: the system's
// driver first (the dummy driver straight away when the app is headless),
// then SDL's silent "dummy" driver when there is no device; if even that
// fails the backend stays silent. Clips are decoded on first play and kept
// while their asset lives.
class SdlMixerBackend final : public AudioBackend {
 public:
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  bool isOpen() const;

  std::string driver() const override;
  void PlayMusic(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void StopMusic(int voice) override;
  void SetMusicVolume(int voice, float volume) override;
  void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;

 private:
  struct Device;
  std::unique_ptr<Device> mDevice;
};

}  // namespace eng
