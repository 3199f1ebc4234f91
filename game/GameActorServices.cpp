#include "game/GameActorServices.h"

#include "game/actors/player/ActorSoundFx.h"
#include "game/scenes/objects/SoundManger.h"

void InstallGameActorServices() {
  ActorSoundFx::SetPlayer([](std::string_view fxName) {
    SoundManger* sound = SoundManger::instance();
    if (sound == nullptr) return;
    if (auto fx = SoundManger::FxByName(fxName)) sound->PlayFX(*fx);
  });
}
