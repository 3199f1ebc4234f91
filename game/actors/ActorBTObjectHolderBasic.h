#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/data/rules/IAttackableObject.h"

#include <memory>
#include <string>

namespace eng {
class Prefab;
class Rigidbody2D;
namespace bt {
class BehaviorTree;
}
}  // namespace eng
class ActorCommandArgBasic;
class MetaActorAttributeData;

// The data anchor of an actor: its attribute row, its follow node, the
// command its tree works on; it turns hits into the tree event
// "RECEIVE_HIT_INFO" and, while walking is on, moves the body at the row's
// speed in the facing direction every fixed step.
//
// Template fields: "actorMetaID", "FollowNodePrefab", "HitBloodFXPrefab",
// "HitNumFXPrefab" (template paths), "hitBloodPlayPosPH", "hitNumPlayPosPH"
// (paths of objects in the template), "IsMoveActorBySpeed".
class ActorBTObjectHolderBasic : public eng::Component, public IAttackableObject {
 public:
  ActorBTObjectHolderBasic();
  ~ActorBTObjectHolderBasic() override;

  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) final;
  bool IsDead() override;
  eng::GameObject* target() final { return &gameObject(); }

  // Once; later calls do nothing.
  void Initialize();
  // Suspends walking for gap scaled seconds from now.
  void SetOffPhysicControlTime(float gap);

  void ReadFields(const eng::PrefabFields& fields) override;

  const MetaActorAttributeData* metaActorProperty = nullptr;  // rows have stable addresses
  std::shared_ptr<eng::Prefab> HitBloodFXPrefab;
  eng::Handle<eng::Transform> hitBloodPlayPosPH;
  std::shared_ptr<eng::Prefab> HitNumFXPrefab;
  eng::Handle<eng::Transform> hitNumPlayPosPH;
  std::shared_ptr<eng::Prefab> FollowNodePrefab;
  std::shared_ptr<ActorCommandArgBasic> actorCommand;
  eng::Handle<eng::GameObject> followNode;
  eng::Handle<eng::Component> bloodBar;  // set by a subclass
  bool mIsAlreadyInit = false;
  eng::Handle<eng::Rigidbody2D> rigid2D;
  eng::Handle<eng::bt::BehaviorTree> mBT;
  bool IsMoveActorBySpeed = false;
  float mOutPhysicControlTime = -1.0f;
  std::string actorMetaID;

 protected:
  virtual void DoInitialize() {}
  virtual void DoOnDestroy() {}

  void FixedUpdate() override;
  // Removes the follow node, then DoOnDestroy. A subclass may replace it.
  void OnDestroy() override;
};
