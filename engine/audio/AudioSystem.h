#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameSystem.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class AudioClip;

// The state behind Audio (see Audio.h): the backend, the two music voices
// and their fades, the volumes and the clips found missing. Fades advance in
// the tween slot of the frame.
class AudioSystem final : public FrameSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  void OnTweens() override;

  void PlayMusic(std::string_view clip, bool loop);
  void CrossFadeMusic(std::string_view clip, float seconds, bool loop);
  void StopMusic();
  const std::string& music() const { return mMusic; }
  void SetMusicVolume(float volume);
  float musicVolume() const { return mMusicVolume; }

  void PlayEffect(std::string_view clip, float volume);

  void SetMasterMusicVolume(float volume);
  float masterMusicVolume() const { return mMasterMusic; }
  void SetMasterEffectsVolume(float volume);
  float masterEffectsVolume() const { return mMasterEffects; }

  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend();

 private:
  struct Voice {
    std::string clip;  // "" when silent
    float gain = 0.0f;  // fade position, 0 to 1
    float fadeFrom = 0.0f;
    float fadeTo = 0.0f;
    float fadeSeconds = 0.0f;
    float fadeElapsed = 0.0f;
    bool fading = false;
    float sentVolume = -1.0f;
  };

  std::shared_ptr<AudioClip> Clip(std::string_view name);
  float VolumeOf(const Voice& voice) const;
  void StartVoice(int index, const std::shared_ptr<AudioClip>& clip, bool loop, float gain);
  void StopVoice(int index);
  void StartFade(int index, float to, float seconds);
  void SendVolume(int index);

  std::unique_ptr<AudioBackend> mBackend;
  Voice mVoices[AudioBackend::MUSIC_VOICES];
  int mCurrent = 0;
  std::string mMusic;
  float mMusicVolume = 1.0f;
  float mMasterMusic = 1.0f;
  float mMasterEffects = 1.0f;
  std::set<std::string, std::less<>> mMissing;
};

}  // namespace eng
