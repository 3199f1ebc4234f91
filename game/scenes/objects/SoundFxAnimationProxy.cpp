/*
 * Hands an animation event's effect to the sound manager, and does nothing when no manager exists.
 */
#include "game/scenes/objects/SoundFxAnimationProxy.h"

#include "engine/res/PrefabFields.h"

void SoundFxAnimationProxy::PlaySoundFx(SoundManger::FX fx) {
  if (!isWorking) return;
  if (SoundManger* manager = SoundManger::instance()) manager->PlayFX(fx);
}

void SoundFxAnimationProxy::ReadFields(const eng::PrefabFields& fields) {
  isWorking = fields.GetBool("isWorking", isWorking);
}
