#pragma once

#include "engine/core/Component.h"
#include "game/scenes/objects/SoundManger.h"

// Lets animation clips play effects: a clip event
// {"function": "PlaySoundFx", "int": <FX value>} on the animator's object.
// Template field: "isWorking" (bool, default true).
class SoundFxAnimationProxy final : public eng::Component {
 public:
  static constexpr const char* EVENT_PLAY_SOUND_FX = "PlaySoundFx";

  // Only while isWorking, through the sound manager.
  void PlaySoundFx(SoundManger::FX fx);

  bool isWorking = true;

  void ReadFields(const eng::PrefabFields& fields) override;
};
