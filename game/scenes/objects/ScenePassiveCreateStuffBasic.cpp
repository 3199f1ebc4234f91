/*
 * Ties a part of a room to its record in the current building. Start works out the UID, looks it
 * up and either takes over the record found or fills and adds a fresh one; Initialize comes last,
 * when mVo is set. ReadFields has to come before Start, since ID and prefabID go into the UID and
 * the record.
 */
#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/BuildingStuffVoBasic.h"
#include "game/data/records/BuildingVo.h"
#include "game/framework/QFUUID.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include <typeinfo>

namespace {
// Compares the exact dynamic types, so a record of a derived class does not match its base.
bool IsSameClass(const BuildingStuffVoBasic& a, const BuildingStuffVoBasic& b) { return typeid(a) == typeid(b); }
}  // namespace

void ScenePassiveCreateStuffBasic::ReadFields(const eng::PrefabFields& fields) {
  ID = fields.GetString("ID", ID);
  prefabID = fields.GetString("prefabID", prefabID);
  ReadStuffFields(fields);
}

void ScenePassiveCreateStuffBasic::Start() {
  if (auto* owner = gameObject().GetComponentInParent<SceneActiveCreateStuffBasic>(true)) {
    const std::string* ownerUID = owner->GetUID();
    // Owner UID "k7" and sub-id "box" give "k7_box"; an owner without a UID gives "_box".
    UID = (ownerUID ? *ownerUID : std::string()) + "_" + GetSubID();
  } else {
    UID = QFUUID::instance().GetShortUID();
    ID = "[NOT_USE] UID is: " + UID;
  }

  BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding();
  // Made even when a record exists, as its class is what the found one is compared with.
  std::shared_ptr<BuildingStuffVoBasic> fresh = CreateNewVo();
  std::shared_ptr<BuildingStuffVoBasic> found =
      building ? building->GetStuffVoByUID<BuildingStuffVoBasic>(UID) : nullptr;
  // A record of another class counts as none.
  if (found && IsSameClass(*found, *fresh)) {
    mVo = std::move(found);
    Initialize(false);
    return;
  }
  mVo = std::move(fresh);
  mVo->UID = UID;
  mVo->posV3 = transform().position();
  mVo->prefabID = prefabID;
  if (building) {
    building->AddPassiveCreateStuffVo(mVo);
  } else {
    eng::Log::Error("ScenePassiveCreateStuffBasic: no current building for " + UID);
  }
  Initialize(true);
}

std::shared_ptr<BuildingStuffVoBasic> ScenePassiveCreateStuffBasic::CreateNewVo() {
  return std::make_shared<BuildingStuffVoBasic>();
}
