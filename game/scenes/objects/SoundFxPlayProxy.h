#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class AudioClip;
class AudioPlayer;
}  // namespace eng

// The pooled one-shot effect player: plays one clip, and after the clip's
// length in game time stops and goes back to its pool.
class SoundFxPlayProxy final : public eng::Component {
 public:
  // No clip (or no audio player): back to the pool at once.
  void PlayFx(const std::shared_ptr<eng::AudioClip>& clip);

  eng::AudioPlayer* audioPlayer() const { return mAudioPlayer.get(); }

 protected:
  void Awake() override;

 private:
  void Recycle();

  eng::Handle<eng::AudioPlayer> mAudioPlayer;
};
