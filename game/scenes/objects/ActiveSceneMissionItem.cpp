/*
 * Ties a mission item's icon and pickup to the id held in its building record.
 */
#include "game/scenes/objects/ActiveSceneMissionItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MissionItemVo.h"
#include "game/scenes/objects/MissionItemIcon.h"

std::shared_ptr<BuildingStuffVoBasic> ActiveSceneMissionItem::CreateNewVo() {
  auto vo = std::make_shared<MissionItemVo>();
  vo->metaID = metaID;
  return vo;
}

void ActiveSceneMissionItem::Initialize(bool isFirstTimeCreate) {
  (void)isFirstTimeCreate;
  // On a rebuild the id comes from the record, so it is copied back; without a MissionItemVo the
  // component's own id stays.
  if (const auto* vo = dynamic_cast<const MissionItemVo*>(mVo.get())) metaID = vo->metaID;
  MissionItemIcon::Show(gameObject(), metaID);
}

void ActiveSceneMissionItem::Interactive(eng::GameObject* user) {
  (void)user;
  // Identified by its record rather than by metaID, which two items may share.
  if (BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding()) building->TryToRemoveFromActiveStuffVo(mVo.get());
  MissionItemIcon::PickUp(gameObject(), metaID);
}
