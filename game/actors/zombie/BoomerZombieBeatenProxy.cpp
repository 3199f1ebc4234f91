/*
 * Handles the boomer's death in one pass: the effects, the area hit, the removal of the object,
 * then the removal of its record from the building being visited. OnActorDead does not call the
 * base version, so what happens at death is what is written here.
 */
#include "game/actors/zombie/BoomerZombieBeatenProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PoolManager.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"

void BoomerZombieBeatenProxy::ReadFields(const eng::PrefabFields& fields) {
  ZombieBeatenProxy::ReadFields(fields);
  BoomFX = ZombieTemplates::Load(fields, "BoomFX");
}

void BoomerZombieBeatenProxy::OnActorDead() {
  ZombieObjectHolder* h = holder();
  eng::Vector3 p = transform().position();
  // The raised point is shared by both effects and the area hit: feet at y 0 put the centre of all
  // three at y 1.
  p.y += 1.0f;
  if (h != nullptr && h->ExplodPrefab) {
    if (eng::GameObject* burst = eng::PoolManager::Spawn(h->ExplodPrefab, p)) ZombieSceneHooks::Explode(*burst);
  }
  if (BoomFX) eng::PoolManager::Spawn(BoomFX, p);
  GameLogicUtils::HitTargetWithRange(p, HIT_RANGE, &gameObject(), h != nullptr ? h->GetAttackValue() : 0,
                                     GameLogicUtils::HIT_TYPE::ALL);
  eng::Destroy(&gameObject());
  const auto& map = VoManger::instance().mapVo;
  // The record is removed only while a building is entered; otherwise there is no active list to
  // take it from.
  if (h != nullptr && h->vo() && map && map->currentEnterBuildVo) {
    map->currentEnterBuildVo->TryToRemoveFromActiveStuffVo(h->vo());
  }
}
