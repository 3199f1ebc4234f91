/*
 * Fills two ZombieSceneHooks entries, so zombie code can set off explosions and sounds without
 * including the scene classes. An effect object without QFExplosion2D, or a missing sound manager,
 * makes the call do nothing.
 */
#include "game/ZombieSceneServices.h"

#include "engine/core/GameObject.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/scenes/fx/QFExplosion2D.h"
#include "game/scenes/objects/SoundManger.h"

void InstallZombieSceneServices() {
  ZombieSceneHooks::explode = [](eng::GameObject& effect) {
    if (auto* explosion = effect.GetComponent<QFExplosion2D>()) explosion->Explode();
  };
  ZombieSceneHooks::playFx = [](const std::string& name) {
    SoundManger* sound = SoundManger::instance();
    if (sound == nullptr) return;
    sound->PlayFXByName(name);
  };
}
