/*
 * Clears a dead actor out of the scene: spawns its chest, destroys the body, takes its record out
 * of the currently entered building and finally drops a mission item if its config names one. A
 * step whose data is missing is skipped or ends the task early, still with Success.
 */
#include "game/actors/tasks/zombie/ZombieDieBodyTurnToChestBD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/data/config/MetaActorInfo.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/scenes/objects/ISceneMissionItem.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

void ZombieDieBodyTurnToChestBD::OnAwake() { mObjectHolder = GetComponent<ZombieObjectHolder>(); }

eng::bt::TaskStatus ZombieDieBodyTurnToChestBD::OnUpdate() {
  if (mObjectHolder == nullptr) return eng::bt::TaskStatus::Success;
  // Taken before the body is destroyed; the chest and the mission item are both placed here.
  const eng::Vector3 at = transform().position();
  if (mObjectHolder->DiedBodyChestPrefab) {
    if (eng::GameObject* chest = eng::Instantiate(*mObjectHolder->DiedBodyChestPrefab, at, {})) {
      // The x scale carries the facing, so the chest is mirrored the same way as the body.
      chest->transform().SetLocalScale(transform().localScale());
      if (auto* stuff = chest->GetComponent<SceneActiveCreateStuffBasic>()) stuff->FirstTimeCreate();
    }
  }
  // The steps below still read mObjectHolder, so they depend on the component outliving this call.
  eng::Destroy(&gameObject());
  VoManger& vos = VoManger::instance();
  BuildingVo* building = vos.mapVo ? vos.mapVo->currentEnterBuildVo.get() : nullptr;
  if (building != nullptr && mObjectHolder->vo()) building->TryToRemoveFromActiveStuffVo(mObjectHolder->vo());
  const MetaActorInfo* meta = mObjectHolder->meta();
  if (meta == nullptr || meta->dropMissionItemID.empty()) return eng::bt::TaskStatus::Success;
  // The history is looked up by item ID, so an item already talked about is not dropped again.
  // Without a gameVo the check is skipped and the item drops.
  if (vos.gameVo && vos.gameVo->IsHaveTalkHistory(meta->dropMissionItemID)) return eng::bt::TaskStatus::Success;
  const std::string* path = MetaPrefabPath::instance().GetPath(MISSION_ITEM_PREFAB);
  // An unknown path and a failed load both end as a null prefab, so the one check below reports
  // either.
  auto prefab = path != nullptr ? ZombieTemplates::Load(*path) : nullptr;
  if (!prefab) {
    eng::Log::Error("No mission item template for " + meta->dropMissionItemID);
    return eng::bt::TaskStatus::Success;
  }
  if (eng::GameObject* item = eng::Instantiate(*prefab, at, {})) {
    // Set before FirstTimeCreate, so the item already has its ID when that call runs.
    if (auto* mission = item->GetComponent<ISceneMissionItem>()) mission->SetMissionItemMetaID(meta->dropMissionItemID);
    if (auto* stuff = item->GetComponent<SceneActiveCreateStuffBasic>()) stuff->FirstTimeCreate();
  }
  return eng::bt::TaskStatus::Success;
}
