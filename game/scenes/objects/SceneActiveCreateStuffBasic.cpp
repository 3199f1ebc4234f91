/*
 * Gives spawned objects a record that outlives them and a common start. FirstTimeCreate makes the
 * record and ReCreateByVo takes over an existing one; both set mVo before calling Initialize, so a
 * subclass can read it there.
 */
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/BuildingStuffVoBasic.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFUUID.h"

#include <utility>

void SceneActiveCreateStuffBasic::ReadFields(const eng::PrefabFields& fields) {
  prefabID = fields.GetString("prefabID", prefabID);
  ReadStuffFields(fields);
}

void SceneActiveCreateStuffBasic::ReCreateByVo(std::shared_ptr<BuildingStuffVoBasic> vo) {
  mVo = std::move(vo);
  Initialize(false);
}

void SceneActiveCreateStuffBasic::FirstTimeCreate() {
  // An override picks the record class and must not return null, since the fields are filled in
  // right away.
  mVo = CreateNewVo();
  mVo->UID = QFUUID::instance().GetShortUID();
  mVo->posV3 = transform().position();
  mVo->localScaleV3 = transform().localScale();
  mVo->prefabID = prefabID;
  if (BuildingVo* building = CurrentBuilding()) {
    building->AddActiveCreateStuffVo(mVo);
  } else {
    // The object still starts without a building, but then its record is in no active list to be
    // rebuilt from.
    eng::Log::Error("SceneActiveCreateStuffBasic.FirstTimeCreate: no current building for " + prefabID);
  }
  Initialize(true);
}

const std::string* SceneActiveCreateStuffBasic::GetUID() const {
  if (!mVo) {
    eng::Log::Info("Call to get uid but not init yet");
    return nullptr;
  }
  // Points into the record, so it must not be kept beyond the record's life.
  return &mVo->UID;
}

BuildingVo* SceneActiveCreateStuffBasic::CurrentBuilding() {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  return map ? map->currentEnterBuildVo.get() : nullptr;
}

std::shared_ptr<BuildingStuffVoBasic> SceneActiveCreateStuffBasic::CreateNewVo() {
  return std::make_shared<BuildingStuffVoBasic>();
}
