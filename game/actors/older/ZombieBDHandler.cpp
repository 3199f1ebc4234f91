/*
 * Answers two events of the zombie's behavior tree: one delivers a prepared hit to the target, the
 * other puts an alert effect on the zombie. Initialize registers both and keeps their ids, which
 * Dispose needs to unregister them.
 */
#include "game/actors/older/ZombieBDHandler.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/BDConfig.h"
#include "game/actors/older/ZombieFacade.h"
#include "game/data/config/MetaActorInfo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

using Target = eng::Handle<eng::GameObject>;
using EVENT = BDConfig::EVENT;

ZombieBDHandler::~ZombieBDHandler() { Dispose(); }

void ZombieBDHandler::Initialize(ZombieFacade& zombie) {
  mZombie = &zombie;
  mHitInfo = std::make_shared<HitInfoData>();
  mHitInfo->attacker = &zombie.gameObject();
  // The attack value is read once, so the zombie's meta must be set before this call; without a
  // row the hits carry 0.
  mHitInfo->attackValue = zombie.meta != nullptr ? zombie.meta->attack : 0;
  auto* tree = zombie.GetComponent<eng::bt::BehaviorTree>();
  if (tree == nullptr) return;
  mHandlers.push_back(tree->RegisterEvent<Target>(BDConfig::Name(EVENT::ATTACK_TARGET), [this](Target target) {
    eng::GameObject* object = target.get();
    // A target that is gone, or that cannot be attacked, is passed over.
    if (auto* attackable = object != nullptr ? object->GetComponent<IAttackableObject>() : nullptr) {
      attackable->OnReceiveHitInfo(mHitInfo);
    }
  }));
  mHandlers.push_back(tree->RegisterEvent<>(BDConfig::Name(EVENT::PLAY_ALERT_EFFECT), [this] {
    if (mZombie == nullptr || !mZombie->AlertPerfab) return;
    if (eng::GameObject* alert = eng::Instantiate(*mZombie->AlertPerfab)) {
      alert->transform().SetParent(mZombie->alertRoot.get(), false);
      alert->transform().SetLocalPosition(eng::Vector3::zero());
    }
  }));
}

// Unregisters while the zombie pointer is still set, as the tree is reached through it. The
// lambdas hold this handler, so they must not outlive it.
void ZombieBDHandler::Dispose() {
  if (mZombie != nullptr) {
    if (auto* tree = mZombie->GetComponent<eng::bt::BehaviorTree>()) {
      for (eng::bt::EventHandlerId id : mHandlers) tree->UnregisterEvent(id);
    }
  }
  mHandlers.clear();
  mZombie = nullptr;
}
