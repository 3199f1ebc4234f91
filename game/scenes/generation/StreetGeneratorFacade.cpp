/*
 * Spends the enemy budget of a randomly drawn "Street" template on zombies along one strip.
 * GenerateZombie measures the strip from the ZombieDropArea collider under mSceneRoot, then draws
 * enemies and gives each a position from GetRandomPos. mSceneRoot must be set before that, either
 * through Generate or directly, as SceneInitLogic does.
 */
#include "game/scenes/generation/StreetGeneratorFacade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/QFResource.h"

#include <string>

void StreetGeneratorFacade::Generate(eng::GameObject* sceneRoot) {
  mSceneRoot = sceneRoot;
  GenerateZombie();
}

void StreetGeneratorFacade::InitZombieDropArea() {
  eng::Transform* area = mSceneRoot ? mSceneRoot->transform().Find("ZombieDropArea") : nullptr;
  eng::Collider2D* collider = area ? area->gameObject().GetComponent<eng::Collider2D>() : nullptr;
  if (!collider) {
    eng::Log::Error("The street has no ZombieDropArea collider");
    // The strip keeps its earlier values, on a new object 0 to 0 at height 0, and GenerateZombie
    // carries on with them.
    return;
  }
  const eng::Bounds bounds = collider->bounds();
  mZombieDropLeft = bounds.min().x;
  mZombieDropRight = bounds.max().x;
  mZombieDropY = bounds.center.y;
}

eng::Vector3 StreetGeneratorFacade::GetRandomPos() const {
  return {eng::Random::Range(mZombieDropLeft, mZombieDropRight), mZombieDropY, 0.0f};
}

void StreetGeneratorFacade::GenerateZombie() {
  InitZombieDropArea();
  const MetaSceneGenerateBuildingInfo* info = MetaSceneGenerate::instance().GetBuildingInfoByID("Street");
  const MetaSceneGenerateBuildingTemplateInfo* drawn = info ? info->GetRandomBuildingTemplate() : nullptr;
  // A drawn template also proves that info is not null, so the loop uses it unchecked.
  if (!drawn) return;
  int budget = drawn->enemyValue;
  eng::Transform* parent = mSceneRoot ? mSceneRoot->transform().Find("ActorRoot") : nullptr;
  // The loop ends only through positive enemy values: a bad row stops it.
  while (budget > 0) {
    const std::string* id = GeneralUtils::GetRandomElementInArray(info->enemyIDList);
    if (!id) {
      eng::Log::Error("The street row has no enemy to place");
      return;
    }
    const MetaActorInfo* actor = MetaActorConfig::instance().GetActorInfo(*id);
    if (!actor || actor->enemyValue <= 0) {
      eng::Log::Error("Enemy " + *id + " has no positive enemy value: no more street zombies");
      return;
    }
    const std::string* path = MetaPrefabPath::instance().GetPath(actor->prefabID);
    if (std::shared_ptr<eng::Prefab> prefab = path ? QFResource::Current().GetRes<eng::Prefab>(*path) : nullptr) {
      eng::GameObject* zombie = eng::Instantiate(*prefab, parent);
      zombie->transform().SetPosition(GetRandomPos());
    }
    // Subtracted whether or not a prefab was found, so every pass brings the end nearer. The last
    // enemy may overshoot: from 10, with enemies worth 4, the budget runs 6, 2, -2, which pays for
    // three zombies.
    budget -= actor->enemyValue;
  }
}
