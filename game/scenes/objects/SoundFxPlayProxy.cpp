#include "game/scenes/objects/SoundFxPlayProxy.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "game/framework/GeneralUtils.h"

void SoundFxPlayProxy::Awake() { mAudioPlayer = GetComponent<eng::AudioPlayer>(); }

void SoundFxPlayProxy::Recycle() {
  if (eng::AudioPlayer* player = mAudioPlayer.get()) player->Stop();
  GeneralUtils::QFRecylseToPool(&gameObject(), true);
}

void SoundFxPlayProxy::PlayFx(const std::shared_ptr<eng::AudioClip>& clip) {
  // A clone made while objects wake (an effect played from OnEnable) has not
  // woken yet itself.
  if (!mAudioPlayer) mAudioPlayer = GetComponent<eng::AudioPlayer>();
  eng::AudioPlayer* player = mAudioPlayer.get();
  if (!clip || !player) {
    GeneralUtils::QFRecylseToPool(&gameObject(), true);
    return;
  }
  player->SetLoop(false);
  player->SetClip(clip);
  player->Play();
  // Cancelled if the object is recycled or destroyed first (a scene change).
  Invoke([this] { Recycle(); }, clip->length(), eng::TimeBase::Scaled);
}
