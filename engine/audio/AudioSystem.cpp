/*
 * Runs music on two voices that swap roles: mCurrent is the voice of the latest request, while the
 * other may still be fading out. Requests update mVoices and mMusic and pass starts and stops to
 * the backend; OnTweens then moves the fades by scaled frame time. A volume is sent on only when
 * it differs enough from the last one sent. The backend is made on first need, so setting volumes
 * in silence opens no device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVolume.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Time.h"
#include "engine/res/Resources.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioSystem::AudioSystem() = default;

// Voices stop with the backend; nothing else to release in order.
AudioSystem::~AudioSystem() = default;

AudioBackend& AudioSystem::backend() {
  // Also applies after UseBackend was given null: the next use makes the default device.
  if (!mBackend) mBackend = std::make_unique<SdlMixerBackend>();
  return *mBackend;
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  // The voices are forgotten without stop calls, as the old backend is released below. Music does
  // not carry over to the new one.
  for (Voice& voice : mVoices) voice = Voice{};
  mMusic.clear();
  mBackend = std::move(backend);
}

std::shared_ptr<AudioClip> AudioSystem::Clip(std::string_view name) {
  if (mMissing.find(name) != mMissing.end()) return nullptr;
  // Resources logs why a clip is missing; asking once keeps that to one line.
  auto clip = Resources::Load<AudioClip>(name);
  // Names are not taken out again, so a clip that turns up later stays silent for the life of this
  // system.
  if (!clip) mMissing.emplace(name);
  return clip;
}

// With gain 0.5, music volume 0.8 and master 0.5 the result is 0.2.
float AudioSystem::VolumeOf(const Voice& voice) const { return voice.gain * mMusicVolume * mMasterMusic; }

void AudioSystem::StartVoice(int index, const std::shared_ptr<AudioClip>& clip, bool loop, float gain) {
  Voice& voice = mVoices[index];
  // Wipes any fade left from the voice's previous track.
  voice = Voice{};
  voice.clip = clip->resourcePath();
  voice.gain = gain;
  voice.sentVolume = VolumeOf(voice);
  backend().PlayMusic(index, clip, loop, voice.sentVolume);
}

void AudioSystem::StopVoice(int index) {
  Voice& voice = mVoices[index];
  if (!voice.clip.empty()) backend().StopMusic(index);
  voice = Voice{};
}

void AudioSystem::StartFade(int index, float to, float seconds) {
  Voice& voice = mVoices[index];
  // Starts from the present gain, so turning a half-finished fade around makes no jump.
  voice.fadeFrom = voice.gain;
  voice.fadeTo = to;
  voice.fadeSeconds = seconds;
  voice.fadeElapsed = 0.0f;
  voice.fading = true;
}

void AudioSystem::SendVolume(int index) {
  Voice& voice = mVoices[index];
  if (voice.clip.empty()) return;
  const float volume = VolumeOf(voice);
  // Compared with the last value sent, not the last computed, so tiny steps add up until they are
  // worth a call.
  if (std::fabs(volume - voice.sentVolume) < 1e-4f) return;
  voice.sentVolume = volume;
  backend().SetMusicVolume(index, volume);
}

void AudioSystem::OnTweens() {
  const float dt = Time::deltaTime();
  for (int i = 0; i < AudioBackend::MUSIC_VOICES; ++i) {
    Voice& voice = mVoices[i];
    if (!voice.fading || dt <= 0.0f) continue;
    voice.fadeElapsed += dt;
    const float t = std::min(1.0f, voice.fadeElapsed / voice.fadeSeconds);
    voice.gain = voice.fadeFrom + (voice.fadeTo - voice.fadeFrom) * t;
    if (t >= 1.0f) {
      voice.fading = false;
      if (voice.fadeTo <= 0.0f) {
        // A fully faded voice is stopped to free it for the next cross-fade. It is blank
        // afterwards, so there is no volume to send.
        StopVoice(i);
        continue;
      }
    }
    SendVolume(i);
  }
}

void AudioSystem::PlayMusic(std::string_view clip, bool loop) {
  if (clip.empty()) {
    StopMusic();
    return;
  }
  const Voice& current = mVoices[mCurrent];
  if (mMusic == clip && current.clip == clip && !(current.fading && current.fadeTo <= 0.0f)) return;
  // Both voices stop, which also cuts a track still fading out.
  for (int i = 0; i < AudioBackend::MUSIC_VOICES; ++i) StopVoice(i);
  // Stored before the clip is looked up, so music() names the request even when the clip is
  // missing.
  mMusic = std::string(clip);
  if (auto found = Clip(clip)) StartVoice(mCurrent, found, loop, 1.0f);
}

void AudioSystem::CrossFadeMusic(std::string_view clip, float seconds, bool loop) {
  if (!(seconds > 0.0f)) {
    PlayMusic(clip, loop);
    return;
  }
  const Voice& current = mVoices[mCurrent];
  if (!clip.empty() && mMusic == clip && current.clip == clip && !(current.fading && current.fadeTo <= 0.0f)) {
    return;
  }
  mMusic = std::string(clip);
  // The new track takes a silent voice; with none free, the track still
  // fading out from an earlier switch makes room at once.
  int incoming = -1;
  for (int i : {1 - mCurrent, mCurrent}) {
    if (mVoices[i].clip.empty()) {
      incoming = i;
      break;
    }
  }
  // Example: A plays on voice 0 and B fades in on voice 1 when C is asked for. Both are busy, so A
  // is cut, C takes voice 0 and B fades out from the gain it had reached.
  if (incoming < 0) {
    incoming = 1 - mCurrent;
    StopVoice(incoming);
  }
  for (int i = 0; i < AudioBackend::MUSIC_VOICES; ++i) {
    const Voice& voice = mVoices[i];
    // A voice already on its way out keeps its own pace; a restart would draw the fade out longer.
    const bool fadingOut = voice.fading && voice.fadeTo <= 0.0f;
    if (i != incoming && !voice.clip.empty() && !fadingOut) StartFade(i, 0.0f, seconds);
  }
  mCurrent = incoming;
  if (clip.empty()) return;
  if (auto found = Clip(clip)) {
    // This order matters: StartVoice resets the voice and would erase a fade set before it, and
    // StartFade reads the gain of 0 set here.
    StartVoice(incoming, found, loop, 0.0f);
    StartFade(incoming, 1.0f, seconds);
  }
}

void AudioSystem::StopMusic() {
  for (int i = 0; i < AudioBackend::MUSIC_VOICES; ++i) StopVoice(i);
  mMusic.clear();
}

void AudioSystem::SetMusicVolume(float volume) {
  mMusicVolume = ClampVolume(volume);
  for (int i = 0; i < AudioBackend::MUSIC_VOICES; ++i) SendVolume(i);
}

void AudioSystem::SetMasterMusicVolume(float volume) {
  mMasterMusic = ClampVolume(volume);
  for (int i = 0; i < AudioBackend::MUSIC_VOICES; ++i) SendVolume(i);
}

void AudioSystem::SetMasterEffectsVolume(float volume) { mMasterEffects = ClampVolume(volume); }

void AudioSystem::PlayEffect(std::string_view clip, float volume) {
  const float effective = ClampVolume(volume) * mMasterEffects;
  // A silent effect neither loads its clip nor opens the device.
  if (effective <= 0.0f) return;
  // The volume is fixed at the start, so later master changes do not reach an effect already
  // playing.
  if (auto found = Clip(clip)) backend().PlayEffect(found, effective);
}

}  // namespace eng
