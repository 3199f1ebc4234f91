/*
 * Loads an actor's template fields, binds its attribute row and components once, and then drives
 * walking and hit events. ReadFields supplies the row id and prefabs that Initialize uses, so it
 * has to run first. Initialize caches the body and the tree and ends in the subclass hook
 * DoInitialize. FixedUpdate does nothing until that has happened, since it needs both the row and
 * the body.
 */
#include "game/actors/ActorBTObjectHolderBasic.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/ActorCommandArgBasic.h"
#include "game/actors/ActorFollowNode.h"
#include "game/actors/BDConfig.h"
#include "game/actors/BDUtils.h"
#include "game/data/config/MetaActorAttributeFacade.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/QFResource.h"

namespace {

// An empty path means the template leaves this prefab out, so no load is attempted and the result
// is null.
std::shared_ptr<eng::Prefab> LoadTemplate(const eng::PrefabFields& fields, std::string_view key) {
  const std::string path = fields.GetString(key);
  return path.empty() ? nullptr : QFResource::Current().GetRes<eng::Prefab>(path);
}

}  // namespace

ActorBTObjectHolderBasic::ActorBTObjectHolderBasic() = default;
ActorBTObjectHolderBasic::~ActorBTObjectHolderBasic() = default;

void ActorBTObjectHolderBasic::ReadFields(const eng::PrefabFields& fields) {
  actorMetaID = fields.GetString("actorMetaID");
  FollowNodePrefab = LoadTemplate(fields, "FollowNodePrefab");
  HitBloodFXPrefab = LoadTemplate(fields, "HitBloodFXPrefab");
  HitNumFXPrefab = LoadTemplate(fields, "HitNumFXPrefab");
  if (eng::GameObject* at = fields.FindObject("hitBloodPlayPosPH")) hitBloodPlayPosPH = &at->transform();
  if (eng::GameObject* at = fields.FindObject("hitNumPlayPosPH")) hitNumPlayPosPH = &at->transform();
  IsMoveActorBySpeed = fields.GetBool("IsMoveActorBySpeed", IsMoveActorBySpeed);
}

void ActorBTObjectHolderBasic::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  // mBT is set only by Initialize, so a hit that arrives earlier looks the tree up directly. With
  // no tree the hit is dropped.
  eng::bt::BehaviorTree* tree = mBT ? mBT.get() : GetComponent<eng::bt::BehaviorTree>();
  if (tree != nullptr) tree->SendEvent(BDConfig::Name(BDConfig::EVENT::RECEIVE_HIT_INFO), hit);
}

bool ActorBTObjectHolderBasic::IsDead() { return false; }

void ActorBTObjectHolderBasic::Initialize() {
  if (mIsAlreadyInit) return;
  // Set before the work below, so a call to Initialize from inside DoInitialize returns at once.
  mIsAlreadyInit = true;
  if (actorMetaID.empty()) eng::Log::Error("Found error, name: " + gameObject().name());
  metaActorProperty = MetaActorAttributeFacade::instance().GetMetaByID(actorMetaID);
  if (FollowNodePrefab) {
    followNode = eng::Instantiate(*FollowNodePrefab);
    if (followNode) {
      // The target has to be set before the node's first Update, because a node without one
      // destroys itself.
      if (auto* node = followNode->GetComponent<ActorFollowNode>()) node->target = &transform();
    }
  }
  rigid2D = GetComponent<eng::Rigidbody2D>();
  mBT = GetComponent<eng::bt::BehaviorTree>();
  // Clears any suspension requested before initialization.
  mOutPhysicControlTime = -1.0f;
  DoInitialize();
}

// The latest call wins, even with a shorter gap. At time 10 a gap of 0.5 stores 10.5, and
// FixedUpdate walks again from 10.5 on.
void ActorBTObjectHolderBasic::SetOffPhysicControlTime(float gap) { mOutPhysicControlTime = eng::Time::time() + gap; }

void ActorBTObjectHolderBasic::FixedUpdate() {
  // Returning here leaves the velocity untouched, so a push given during the suspension keeps
  // moving the body.
  if (!IsMoveActorBySpeed || eng::Time::time() < mOutPhysicControlTime) return;
  if (metaActorProperty == nullptr || !rigid2D) return;
  const eng::Vector2 facing = BDUtils::GetCurrentFaceDirV2(transform(), metaActorProperty->originalFaceTo);
  // The vertical part is written as zero, so any rising or falling speed is discarded on each
  // walking step.
  rigid2D->SetVelocity({facing.x * metaActorProperty->moveSpeed, 0.0f});
}

void ActorBTObjectHolderBasic::OnDestroy() {
  if (followNode) eng::Destroy(followNode.get());
  DoOnDestroy();
}
