/*
 * Spends a building's enemy budget on random zombies and lays out its mission items. Generate
 * first collects a horizontal strip from each room that has a drop-area collider, and both
 * creators then draw positions from those strips through GetRandomDropPos. The strips come from
 * tileRoomReferenceArray, so the rooms must be in place before this runs. Without strips nothing
 * is spawned.
 */
#include "game/scenes/generation/SceneGenZombieAndMissionItem.h"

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
#include "game/data/records/BuildingVo.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/QFResource.h"
#include "game/scenes/objects/ISceneMissionItem.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include <string>

namespace {

std::shared_ptr<eng::Prefab> PrefabOf(std::string_view prefabID) {
  const std::string* path = MetaPrefabPath::instance().GetPath(prefabID);
  return path ? QFResource::Current().GetRes<eng::Prefab>(*path) : nullptr;
}

}  // namespace

void SceneGenZombieAndMissionItem::Generate() {
  PushZombieDropRange();
  if (mDropRanges.empty()) {
    if (mDTO->vo && !mDTO->vo->dropMissionItemIDList.empty()) {
      eng::Log::Error("Building " + mDTO->vo->metaBuildingType + " has no drop range: its mission items stay unplaced");
    }
    return;
  }
  CreateZombie();
  CreateMissionItem();
}

void SceneGenZombieAndMissionItem::PushZombieDropRange() {
  mDropRanges.clear();
  // Duplicates are not removed: a room listed under several tiles adds its strip once per tile and
  // is drawn that much more often.
  for (const eng::Handle<eng::GameObject>& room : mDTO->tileRoomReferenceArray) {
    if (!room) continue;
    eng::Transform* area = room->transform().Find(DROP_AREA_PATH);
    eng::Collider2D* collider = area ? area->gameObject().GetComponent<eng::Collider2D>() : nullptr;
    if (!collider) continue;
    const eng::Bounds bounds = collider->bounds();
    mDropRanges.push_back({bounds.min().x, bounds.max().x, bounds.center.y});
  }
}

eng::Vector3 SceneGenZombieAndMissionItem::GetRandomDropPos() const {
  // Needs at least one strip, which the early return in Generate ensures. The draw is among
  // strips, whatever their width.
  const DropRange& range = mDropRanges[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(mDropRanges.size())))];
  return {eng::Random::Range(range.left, range.right), range.y, 0.0f};
}

// Buys enemies until the budget is used up, and the last one may overshoot it: with a budget of 5
// and enemies worth 3 it goes 5, 2, -1, so two zombies worth 6 are bought.
void SceneGenZombieAndMissionItem::CreateZombie() {
  if (!mDTO->vo) return;
  int budget = mDTO->vo->enemyValue;
  const MetaSceneGenerateBuildingInfo* info = MetaSceneGenerate::instance().GetBuildingInfoByID(mDTO->vo->metaBuildingType);
  if (!info) return;
  // The loop ends only through positive enemy values: a bad row stops it.
  while (budget > 0) {
    const std::string* id = GeneralUtils::GetRandomElementInArray(info->enemyIDList);
    if (!id) {
      eng::Log::Error("Building " + info->ID + " has no enemy to place");
      return;
    }
    const MetaActorInfo* actor = MetaActorConfig::instance().GetActorInfo(*id);
    if (!actor || actor->enemyValue <= 0) {
      eng::Log::Error("Enemy " + *id + " has no positive enemy value: no more zombies in " + info->ID);
      return;
    }
    if (std::shared_ptr<eng::Prefab> prefab = PrefabOf(actor->prefabID)) {
      eng::GameObject* zombie = eng::Instantiate(*prefab, mDTO->actorRootTrans.get());
      zombie->transform().SetPosition(GetRandomDropPos());
    }
    // Charged even when the prefab was not found, so that a missing one cannot keep the loop
    // running forever.
    budget -= actor->enemyValue;
  }
}

void SceneGenZombieAndMissionItem::CreateMissionItem() {
  if (!mDTO->vo) return;
  for (const std::string& id : mDTO->vo->dropMissionItemIDList) {
    std::shared_ptr<eng::Prefab> prefab = PrefabOf(MISSION_ITEM_PREFAB);
    // All ids use the same prefab, so when it is missing there is no point in trying the next id.
    if (!prefab) return;
    eng::GameObject* item = eng::Instantiate(*prefab);
    item->transform().SetPosition(GetRandomDropPos());
    // The id has to be set before FirstTimeCreate below, because
    // ActiveSceneMissionItem::CreateNewVo copies it into the record.
    for (const auto& component : item->components()) {
      if (auto* mission = dynamic_cast<ISceneMissionItem*>(component.get())) mission->SetMissionItemMetaID(id);
    }
    if (auto* stuff = item->GetComponent<SceneActiveCreateStuffBasic>()) stuff->FirstTimeCreate();
    eng::Log::Info("Create MissionItem " + id + " in room");
  }
}
