/*
 * Ties a mission item in a room to the run's history: the history decides whether it appears at
 * all, and a tap hands it to the shared pick-up.
 */
#include "game/scenes/objects/PassiveSceneMissionItem.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MissionItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/scenes/objects/MissionItemIcon.h"

std::shared_ptr<BuildingStuffVoBasic> PassiveSceneMissionItem::CreateNewVo() {
  auto vo = std::make_shared<MissionItemVo>();
  vo->metaID = metaID;
  return vo;
}

void PassiveSceneMissionItem::Initialize(bool isFirstTimeCreate) {
  (void)isFirstTimeCreate;
  const auto& gameVo = VoManger::instance().gameVo;
  // The check comes before the icon is set, so an item already in the history is only destroyed.
  if (gameVo && gameVo->IsHaveTalkHistory(metaID)) {
    eng::Destroy(&gameObject());
    return;
  }
  MissionItemIcon::Show(gameObject(), metaID);
}

void PassiveSceneMissionItem::Interactive(eng::GameObject* user) {
  (void)user;
  MissionItemIcon::PickUp(gameObject(), metaID);
}

void PassiveSceneMissionItem::ReadStuffFields(const eng::PrefabFields& fields) {
  // The present id serves as the default.
  metaID = fields.GetString("metaID", metaID);
}
