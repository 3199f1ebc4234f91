#include "game/GameActorServices.h"

#include "engine/core/GameObject.h"
#include "game/actors/player/ActorSoundFx.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/player/SceneStuffFirstCreate.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SoundManger.h"

void InstallGameActorServices() {
  ActorSoundFx::SetPlayer([](std::string_view fxName) {
    SoundManger* sound = SoundManger::instance();
    if (sound == nullptr) return;
    sound->PlayFXByName(fxName);
  });
  // Zombies hunt the player of the scene.
  ZombieSceneHooks::player = [] { return PlayerObjectHolder::self(); };
  // A thrown barricade or trap adds its record to the current building.
  SetSceneStuffFirstCreateHook([](eng::GameObject& created) {
    if (auto* stuff = created.GetComponent<SceneActiveCreateStuffBasic>()) stuff->FirstTimeCreate();
  });
}
