/*
 * Plays the effect named in the template on enabling, or nothing while no sound manager exists.
 */
#include "game/scenes/objects/SoundFxPlayOnEnable.h"

#include "engine/res/PrefabFields.h"

void SoundFxPlayOnEnable::ReadFields(const eng::PrefabFields& fields) {
  eng::ReadEnum(fields, "fx", SoundManger::FX_NAMES, fx);
}

void SoundFxPlayOnEnable::OnEnable() {
  if (SoundManger* manager = SoundManger::instance()) manager->PlayFX(fx);
}
