/*
 * Drives one clip through the Audio service and tracks playing state and volume fades by itself,
 * since the service reports neither back. Play hands over the clip's resource path, and Update
 * counts the played time and steps the fade. Changes to the shared music channel after Play go
 * through OwnsMusic first.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVolume.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"

#include <algorithm>
#include <string>
#include <utility>

namespace eng {

// Ownership is not stored but derived from the channel's latest clip name, so it ends without
// notice once different music is asked for.
bool AudioPlayer::OwnsMusic() const {
  return mOutput == Output::Music && mPlaying && mClip && Audio::music() == mClip->resourcePath();
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == mClip) return;
  // Must come before mClip changes, because OwnsMusic compares the old clip's path.
  Stop();
  mClip = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
  mVolume = ClampVolume(volume);
  if (OwnsMusic()) Audio::SetMusicVolume(mVolume);
}

void AudioPlayer::Play() {
  if (!mClip) return;
  if (mOutput == Output::Music) {
    // A fresh start even when the channel plays this clip already.
    if (Audio::music() == mClip->resourcePath()) Audio::StopMusic();
    // Set before the start so that the new voice begins at this volume.
    Audio::SetMusicVolume(mVolume);
    Audio::PlayMusic(mClip->resourcePath(), mLoop);
  } else {
    Audio::PlayEffect(mClip->resourcePath(), mVolume);
  }
  mPlaying = true;
  mPlayedSeconds = 0.0f;
}

void AudioPlayer::Stop() {
  // The backend cannot cut a one-shot effect; it ends by itself.
  if (OwnsMusic()) Audio::StopMusic();
  mPlaying = false;
}

void AudioPlayer::FadeVolume(float to, float seconds, std::function<void()> onComplete) {
  mFadeFrom = mVolume;
  mFadeTo = ClampVolume(to);
  mFadeSeconds = seconds;
  mFadeElapsed = 0.0f;
  mOnFadeComplete = std::move(onComplete);
  mFading = true;
  // The negated test also catches NaN, and it keeps Update from dividing by zero.
  if (!(seconds > 0.0f)) {
    mFading = false;
    SetVolume(mFadeTo);
    if (auto done = std::exchange(mOnFadeComplete, {})) done();
  }
}

void AudioPlayer::StopFade() {
  mFading = false;
  mOnFadeComplete = {};
}

void AudioPlayer::Update() {
  if (mPlaying && !mLoop && mClip) {
    mPlayedSeconds += Time::unscaledDeltaTime();
    // Only the flag changes; the sound ends on its own.
    if (mPlayedSeconds >= mClip->length()) mPlaying = false;
  }
  if (!mFading) return;
  const float dt = Time::deltaTime();
  if (dt <= 0.0f) return;
  mFadeElapsed += dt;
  const float t = std::min(1.0f, mFadeElapsed / mFadeSeconds);
  // From 1 to 0 over 2 s, after 0.5 s t is 0.25 and the volume 0.75.
  SetVolume(mFadeFrom + (mFadeTo - mFadeFrom) * t);
  if (t < 1.0f) return;
  mFading = false;
  // The callback may start the next fade.
  if (auto done = std::exchange(mOnFadeComplete, {})) done();
}

void AudioPlayer::ReadFields(const PrefabFields& fields) {
  ReadEnum(fields, "output", OUTPUT_NAMES, mOutput);
  mLoop = fields.GetBool("loop", mLoop);
  mVolume = ClampVolume(fields.GetFloat("volume", mVolume));
  const std::string path = fields.GetString("clip");
  if (!path.empty()) {
    // A failed load leaves no clip, so Play then does nothing.
    mClip = Resources::Load<AudioClip>(path);
    if (!mClip) Log::Error(fields.context() + ": no clip at \"" + path + "\"");
  }
}

}  // namespace eng
