#pragma once

#include "engine/core/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace eng {

class AudioClip;

// A sound source on an object: one clip, played through the audio service
// (Audio.h) either on the game's one music channel or as a one-shot effect.
// Volume is linear, 0 to 1, under the service's master volumes. The music
// channel belongs to the music player that played last; Stop and volume
// changes of any other music player leave it alone.
//
// Template fields: "clip" (resource path), "output" ("Effect" or "Music",
// default "Effect"), "loop" (bool), "volume" (0..1, default 1).
class AudioPlayer final : public Component {
 public:
  enum class Output { Effect = 0, Music = 1 };
  static constexpr std::array<std::string_view, 2> OUTPUT_NAMES = {"Effect", "Music"};

  const std::shared_ptr<AudioClip>& clip() const { return mClip; }
  // A different clip (or none) stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  Output output() const { return mOutput; }
  void SetOutput(Output output) { mOutput = output; }
  bool loop() const { return mLoop; }
  void SetLoop(bool loop) { mLoop = loop; }
  float volume() const { return mVolume; }
  // Clamped to 0..1; a running fade sets it again on its next step.
  void SetVolume(float volume);

  // From the start of the clip; nothing without one.
  void Play();
  void Stop();
  // True from Play until Stop, or until a clip that does not loop has run
  // its length (counted in unscaled time, as the sound itself runs).
  bool isPlaying() const { return mPlaying; }

  // Moves the volume linearly to `to` over seconds of game (scaled) time, so
  // it stands still at timeScale 0; then runs onComplete. A new fade, or
  // StopFade, replaces a running one, whose onComplete then never runs.
  // seconds <= 0 sets the volume and completes at once.
  void FadeVolume(float to, float seconds, std::function<void()> onComplete = {});
  void StopFade();
  bool isFading() const { return mFading; }

  void ReadFields(const PrefabFields& fields) override;

 protected:
  void Update() override;

 private:
  bool OwnsMusic() const;

  std::shared_ptr<AudioClip> mClip;
  Output mOutput = Output::Effect;
  bool mLoop = false;
  float mVolume = 1.0f;
  bool mPlaying = false;
  float mPlayedSeconds = 0.0f;

  bool mFading = false;
  float mFadeFrom = 0.0f;
  float mFadeTo = 0.0f;
  float mFadeSeconds = 0.0f;
  float mFadeElapsed = 0.0f;
  std::function<void()> mOnFadeComplete;
};

}  // namespace eng
