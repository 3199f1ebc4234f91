#pragma once

// Registers the sound components object templates may carry ("SoundManger",
// "SoundFxPlayProxy", "SoundFxAnimationProxy", "SoundFxPlayOnEnable") and the
// animation event "PlaySoundFx".
void RegisterSoundComponents();
