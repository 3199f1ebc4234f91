#include "game/ZombieSceneServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/scenes/fx/QFExplosion2D.h"
#include "game/scenes/objects/ISceneMissionItem.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/SoundManger.h"

void InstallZombieSceneServices() {
  ZombieSceneHooks::explode = [](eng::GameObject& effect) {
    if (auto* explosion = effect.GetComponent<QFExplosion2D>()) explosion->Explode();
  };
  ZombieSceneHooks::playFx = [](const std::string& name) {
    SoundManger* sound = SoundManger::instance();
    if (sound == nullptr) return;
    if (auto fx = SoundManger::FxByName(name)) sound->PlayFX(*fx);
  };
  ZombieSceneHooks::firstTimeCreate = [](eng::GameObject& object) {
    auto* stuff = object.GetComponent<SceneActiveCreateStuffBasic>();
    if (stuff == nullptr) return false;
    stuff->FirstTimeCreate();
    return true;
  };
  ZombieSceneHooks::setMissionItem = [](eng::GameObject& item, const std::string& metaID) {
    if (auto* mission = item.GetComponent<ISceneMissionItem>()) mission->SetMissionItemMetaID(metaID);
  };
  ZombieSceneHooks::roomRecordUID = [](const eng::GameObject& actor) {
    const eng::Transform* parent = actor.transform().parent();
    const auto* room = parent != nullptr ? parent->gameObject().GetComponentInParent<SceneActiveCreateStuffBasic>() : nullptr;
    const std::string* uid = room != nullptr && room->vo() ? room->GetUID() : nullptr;
    return uid != nullptr ? *uid : std::string();
  };
}
