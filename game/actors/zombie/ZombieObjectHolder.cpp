/*
 * Ties a scene actor to its config row and its saved record. A saved record may be handed over
 * before set-up; otherwise InitializeZombie finds one in the current building by id or creates it.
 * It then fills the blood bar, listens for the scene quitting and places the actor from the
 * record. On quitting, the position and scale go back into the record. Set-up destroys the actor
 * when its row, its record or its blood is missing.
 */
#include "game/actors/zombie/ZombieObjectHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

namespace {

// Null when there is no map or no building has been entered; callers then skip the lookup or the
// registration.
BuildingVo* CurrentBuilding() {
  const auto& map = VoManger::instance().mapVo;
  return map ? map->currentEnterBuildVo.get() : nullptr;
}

}  // namespace

ZombieObjectHolder::ZombieObjectHolder() = default;
ZombieObjectHolder::~ZombieObjectHolder() = default;

void ZombieObjectHolder::ReadFields(const eng::PrefabFields& fields) {
  ActorBTObjectHolderBasic::ReadFields(fields);
  isNotSerialize = fields.GetBool("isNotSerialize", isNotSerialize);
  isPreRoomZombie = fields.GetBool("isPreRoomZombie", isPreRoomZombie);
  isBoss = fields.GetBool("isBoss", isBoss);
  metaID = fields.GetString("metaID", metaID);
  // Runs after both ids are read, so an actorMetaID from the template wins over metaID.
  if (actorMetaID.empty()) actorMetaID = metaID;
  uniqueMarker = fields.GetString("uniqueMarker", uniqueMarker);
  isIgnoreAttackConfirm = fields.GetBool("isIgnoreAttackConfirm", isIgnoreAttackConfirm);
  AlertPerfab = ZombieTemplates::Load(fields, "AlertPerfab");
  ExplodPrefab = ZombieTemplates::Load(fields, "ExplodPrefab");
  DiedBodyChestPrefab = ZombieTemplates::Load(fields, "DiedBodyChestPrefab");
  if (eng::GameObject* at = fields.FindObject("alertPH")) alertPH = &at->transform();
}

// An actor without a record counts as dead, which includes the time before set-up.
bool ZombieObjectHolder::IsDead() { return !mVo || mVo->blood <= 0; }

int ZombieObjectHolder::GetAttackValue() const { return mMeta != nullptr ? mMeta->attack : 0; }

std::shared_ptr<ZombieCommandArgBD> ZombieObjectHolder::CurrentCommand() const {
  return std::dynamic_pointer_cast<ZombieCommandArgBD>(actorCommand);
}

void ZombieObjectHolder::SetCurrentCommand(std::shared_ptr<ZombieCommandArgBD> command) {
  actorCommand = std::move(command);
}

void ZombieObjectHolder::ReCreateByVo(std::shared_ptr<BuildingStuffVoBasic> record) {
  // A null record passes the check below and clears mVo, while a record of another class is logged
  // and leaves mVo as it was.
  auto actor = std::dynamic_pointer_cast<ActorVo>(record);
  if (record && !actor) {
    eng::Log::Error("Not an actor record: " + record->UID + " for " + gameObject().name());
    return;
  }
  mVo = std::move(actor);
}

void ZombieObjectHolder::DoInitialize() { InitializeZombie(); }

bool ZombieObjectHolder::InitializeZombie() {
  // The row must be found before TryToCreateVo, because a new record takes its starting blood from
  // it.
  mMeta = MetaActorConfig::instance().GetActorInfo(metaID);
  if (mMeta == nullptr) {
    eng::Log::Error("Actor without its row, removed: " + gameObject().name());
    DestroyActor();
    return false;
  }
  TryToCreateVo();
  if (!mVo) {
    // A boss must be handed its record; without one it cannot stand in the scene.
    eng::Log::Error("Actor without its record, removed: " + gameObject().name());
    DestroyActor();
    return false;
  }
  // A saved record with no blood belongs to an actor that already died, so it is not brought back.
  if (mVo->blood <= 0) {
    DestroyActor();
    return false;
  }
  if (ActorBloodBar* bar = FindBloodBar()) {
    bloodBar = bar;
    // Current blood comes from the record and the maximum from the row: a zombie saved at 30 of
    // 100 starts with its bar at 30 of 100.
    bar->Initialize(mVo->blood, mMeta->blood);
  }
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_SCENE_QUIT, this,
                                         &ZombieObjectHolder::OnReceiveGameSceneQuitNotify);
  // Set only once the listener is added; the earlier exits leave it false, so DoOnDestroy removes
  // nothing.
  mIsListening = true;
  // For a new record the position is the actor's own, but its scale is 1, which replaces the scale
  // set on the template.
  transform().SetPosition(mVo->posV3);
  transform().SetLocalScale(mVo->localScaleV3);
  return true;
}

void ZombieObjectHolder::TryToCreateVo() {
  // A record handed over earlier is kept. A boss gets none here, so InitializeZombie removes it if
  // none was supplied.
  if (mVo || isBoss) return;
  const std::string uid = CreateUID();
  if (BuildingVo* building = CurrentBuilding()) {
    // Looking the id up first lets a re-created room actor resume its record instead of starting
    // again at full blood.
    if (auto found = building->GetStuffVoByUID<ActorVo>(uid)) {
      mVo = std::move(found);
      return;
    }
  }
  mVo = CreateNewVo(uid);
}

std::string ZombieObjectHolder::CreateUID() const {
  const eng::Transform* parent = transform().parent();
  const auto* room = parent != nullptr ? parent->gameObject().GetComponentInParent<SceneActiveCreateStuffBasic>() : nullptr;
  // Room UID "R7" and marker "A" give "R7_A" on each visit, which is what makes the saved record
  // findable. Markers must differ within a room, or two actors ask for the same id.
  if (room != nullptr && room->vo()) return room->vo()->UID + "_" + uniqueMarker;
  // Outside a room there is no stable name to build on, so an id is requested from QFUUID.
  return QFUUID::instance().GetShortUID();
}

std::shared_ptr<ActorVo> ZombieObjectHolder::CreateNewVo(const std::string& uid) {
  auto record = std::make_shared<ActorVo>();
  if (mMeta != nullptr) record->blood = mMeta->blood;
  record->UID = uid;
  record->posV3 = transform().position();
  record->localScaleV3 = {1.0f, 1.0f, 1.0f};
  record->prefabID = metaID;
  RegisterVo(record);
  return record;
}

void ZombieObjectHolder::RegisterVo(const std::shared_ptr<ActorVo>& record) const {
  // An unregistered record still works for this actor, but the building does not keep it.
  if (isNotSerialize) return;
  BuildingVo* building = CurrentBuilding();
  if (building == nullptr) return;
  if (isPreRoomZombie) {
    building->AddPassiveCreateStuffVo(record);
  } else {
    building->AddActiveCreateStuffVo(record);
  }
}

ActorBloodBar* ZombieObjectHolder::FindBloodBar() const {
  // The bar is sought as the child "BloodBar" of followNode; each missing link gives null and
  // set-up goes on without a bar.
  eng::GameObject* node = followNode.get();
  if (node == nullptr) return nullptr;
  eng::Transform* bar = node->transform().Find("BloodBar");
  return bar != nullptr ? bar->gameObject().GetComponent<ActorBloodBar>() : nullptr;
}

void ZombieObjectHolder::OnReceiveGameSceneQuitNotify() {
  if (!mVo) return;
  // The building shares this record object, so writing here updates what a later set-up reads.
  mVo->posV3 = transform().position();
  mVo->localScaleV3 = transform().localScale();
}

void ZombieObjectHolder::DestroyActor() { eng::Destroy(&gameObject()); }

void ZombieObjectHolder::DoOnDestroy() {
  if (!mIsListening) return;
  mIsListening = false;
  // The listener was added with this object's pointer, so it must be gone before the object is.
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_SCENE_QUIT, this,
                                            &ZombieObjectHolder::OnReceiveGameSceneQuitNotify);
}
