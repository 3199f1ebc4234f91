/*
 * Gives a zombie object its actor row and record, then starts its handlers, follow node and
 * scene-quit listener. FirstTimeCreate, ReCreateByVo and Start are three ways in, and all check
 * mInitialized so that only the first to get through sets the zombie up. Each looks up the row,
 * obtains a record and ends in Initialize, except when ReCreateByVo gets an unusable record.
 * Damage and position are kept in the record, which the building can hold beyond the object's
 * life.
 */
#include "game/actors/older/ZombieFacade.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/ActorFollowNode.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/ZombieBDHandler.h"
#include "game/actors/older/ZombieBeatenHandlerOld.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaActorInfo.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

namespace {

// Added to the speed, not multiplied: a base of 1.0 ends up between 0.8 and 1.2.
constexpr float SPEED_SPREAD = 0.2f;

// Null when there is no map record or no building has been entered.
BuildingVo* CurrentBuilding() {
  const auto& map = VoManger::instance().mapVo;
  return map ? map->currentEnterBuildVo.get() : nullptr;
}

}  // namespace

ZombieFacade::ZombieFacade() = default;
ZombieFacade::~ZombieFacade() = default;

// Each plain field passes its present value as the default, so a template that leaves it out keeps
// it.
void ZombieFacade::ReadFields(const eng::PrefabFields& fields) {
  isPreRoomZombie = fields.GetBool("isPreRoomZombie", isPreRoomZombie);
  uniqueMarker = fields.GetString("uniqueMarker", uniqueMarker);
  prefabID = fields.GetString("prefabID", prefabID);
  metaID = fields.GetString("metaID", metaID);
  HitBloodFXPrefab = ZombieTemplates::Load(fields, "HitBloodFXPrefab");
  HitNumFXPrefab = ZombieTemplates::Load(fields, "HitNumFXPrefab");
  FollowNodePrefab = ZombieTemplates::Load(fields, "FollowNodePrefab");
  AlertPerfab = ZombieTemplates::Load(fields, "AlertPerfab");
  if (eng::GameObject* at = fields.FindObject("hitBloodPlayPosPH")) hitBloodPlayPosPH = &at->transform();
  if (eng::GameObject* at = fields.FindObject("hitNumPlayPosPH")) hitNumPlayPosPH = &at->transform();
  if (eng::GameObject* at = fields.FindObject("alertRoot")) alertRoot = &at->transform();
}

// What stands for the zombie in the scene is its own object.
void ZombieFacade::Awake() { _target = &gameObject(); }

// Zombies belonging to a room template are left to Start, which can find their earlier record.
void ZombieFacade::FirstTimeCreate() {
  if (isPreRoomZombie || mInitialized) return;
  meta = MetaActorConfig::instance().GetActorInfo(metaID);
  vo = NewVo(QFUUID::instance().GetShortUID());
  if (BuildingVo* building = CurrentBuilding()) building->AddActiveCreateStuffVo(vo);
  Initialize();
}

void ZombieFacade::ReCreateByVo(std::shared_ptr<BuildingStuffVoBasic> record) {
  if (mInitialized) return;
  meta = MetaActorConfig::instance().GetActorInfo(metaID);
  vo = std::dynamic_pointer_cast<ActorVo>(record);
  if (!vo) {
    eng::Log::Error("Zombie " + gameObject().name() + " rebuilt from " +
                    (record ? "a record that is not an actor's: " + record->UID : std::string("no record")) +
                    ", removed");
    // Marks the zombie as done, so no later call sets it up while it is being removed.
    mInitialized = true;
    eng::Destroy(&gameObject());
    return;
  }
  Initialize();
}

void ZombieFacade::Start() {
  if (!isPreRoomZombie || mInitialized) return;
  const std::string uid = PreRoomUID();
  meta = MetaActorConfig::instance().GetActorInfo(metaID);
  BuildingVo* building = CurrentBuilding();
  // A record found under this id brings back the earlier blood; if that is 0, Initialize removes
  // the zombie again.
  if (building != nullptr) vo = building->GetStuffVoByUID<ActorVo>(uid);
  if (!vo) {
    vo = NewVo(uid);
    if (building != nullptr) building->AddPassiveCreateStuffVo(vo);
  }
  Initialize();
}

// Room UID "r7" with marker "A" gives "r7_A", the same id whenever that room is built again.
// Zombies in one room need different markers, or they would share a record. Without a room record
// the id comes from QFUUID.
std::string ZombieFacade::PreRoomUID() const {
  const eng::Transform* parent = transform().parent();
  const auto* room = parent != nullptr ? parent->gameObject().GetComponentInParent<SceneActiveCreateStuffBasic>() : nullptr;
  if (room != nullptr && room->vo()) return room->vo()->UID + "_" + uniqueMarker;
  return QFUUID::instance().GetShortUID();
}

// Reads meta, so the row must be looked up first; a missing row gives 0 blood, and Initialize then
// removes the zombie.
std::shared_ptr<ActorVo> ZombieFacade::NewVo(const std::string& uid) const {
  auto record = std::make_shared<ActorVo>();
  record->blood = meta != nullptr ? meta->blood : 0;
  record->UID = uid;
  record->posV3 = transform().position();
  record->prefabID = prefabID;
  return record;
}

void ZombieFacade::Initialize() {
  // Set before the blood check, so a zombie removed there also counts as set up.
  mInitialized = true;
  if (!vo || vo->blood <= 0) {
    eng::Destroy(&gameObject());
    return;
  }
  // Must come before the beaten handler, which looks for the blood bar on this node.
  if (FollowNodePrefab) {
    followNode = eng::Instantiate(*FollowNodePrefab);
    if (eng::GameObject* node = followNode.get()) {
      if (auto* follow = node->GetComponent<ActorFollowNode>()) follow->target = &transform();
    }
  }
  mBeatenHandler = std::make_unique<ZombieBeatenHandlerOld>();
  mBeatenHandler->Initialize(gameObject(), HitBloodFXPrefab, HitNumFXPrefab, hitBloodPlayPosPH, hitNumPlayPosPH);
  mBDHandler = std::make_unique<ZombieBDHandler>();
  mBDHandler->Initialize(*this);
  if (auto* tree = GetComponent<eng::bt::BehaviorTree>()) {
    ActorAttributeData data;
    // Copies the held values first, so only the speed changes. The spread keeps zombies of one
    // kind from moving in lockstep.
    if (const ActorAttributeData* held = tree->GetVariableValue<ActorAttributeData>(older::VAR_VO)) data = *held;
    data.moveSpeedX += eng::Random::Range(-SPEED_SPREAD, SPEED_SPREAD);
    tree->SetVariableValue(older::VAR_VO, data);
  }
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_SCENE_QUIT, this,
                                         &ZombieFacade::OnReceiveGameSceneQuitNotify);
  mListening = true;
}

// Hits that arrive before set-up have no handler and are dropped.
void ZombieFacade::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  if (mBeatenHandler) mBeatenHandler->OnReceiveHitInfo(hit);
}

// Only the position needs saving at this point, as blood is taken off the record with each hit.
void ZombieFacade::OnReceiveGameSceneQuitNotify() {
  if (vo) vo->posV3 = transform().position();
}

void ZombieFacade::OnDestroy() {
  // Ends the tree events while this object can still be asked for its tree.
  if (mBDHandler) mBDHandler->Dispose();
  if (mListening && QuillframeFacade::IsCreated()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_SCENE_QUIT, this,
                                              &ZombieFacade::OnReceiveGameSceneQuitNotify);
  }
  mListening = false;
  // The follow node is an object of its own that merely follows the zombie, so it has to be
  // destroyed separately.
  if (eng::GameObject* node = followNode.get()) eng::Destroy(node);
}
