/*
 * Turns hit events from the actor's behaviour tree into blood loss, effects, new commands and
 * death. Initialize must run first, because it supplies the brain and subscribes OnReceiveHitInfo.
 * A hit that leaves blood may push commands on the brain; a fatal one goes to OnActorDead, which
 * either removes the actor at once or leaves the rest to a chest command. The blood itself lives
 * in the holder's ActorVo.
 */
#include "game/actors/zombie/ZombieBeatenProxy.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/PoolManager.h"
#include "game/actors/BDConfig.h"
#include "game/actors/tasks/zombie/ZombieBrainBD.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/config/MetaActorInfo.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"

using Command = ZombieCommandArgBD::COMMAND_TYPE;

void ZombieBeatenProxy::Initialize(ZombieBrainBD& brain) {
  mBrain = &brain;
  // The handler captures this, so OnDestroy has to unregister it by the stored id.
  mHitHandler = brain.tree().RegisterEvent<std::shared_ptr<HitInfoData>>(
      BDConfig::Name(BDConfig::EVENT::RECEIVE_HIT_INFO),
      [this](const std::shared_ptr<HitInfoData>& hit) { OnReceiveHitInfo(hit); });
  mIsSubscribed = true;
  if (auto* h = GetComponent<ZombieObjectHolder>()) DoInitializeBasic(*h);
}

ZombieObjectHolder* ZombieBeatenProxy::holder() const { return static_cast<ZombieObjectHolder*>(mObjectHolderBasic); }

void ZombieBeatenProxy::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  ZombieObjectHolder* h = holder();
  if (!hit || h == nullptr || !h->vo()) return;
  const int v = hit->attackValue;
  // A hit of zero or less only plays its effect: no blood is taken and no command is pushed.
  if (v <= 0) {
    PlayBetanRegularEffect(v, hit->isCriticalHit);
    return;
  }
  ActorVo& record = *h->vo();
  // A record already out of blood ignores further hits, so the death draw is not repeated while a
  // chest command is still running.
  if (record.blood <= 0) return;
  record.SubBlood(v);
  // Without a row the remaining blood serves as the maximum, so the bar shows full.
  const int max = h->meta() != nullptr ? h->meta()->blood : record.blood;
  if (auto* bar = dynamic_cast<ActorBloodBar*>(h->bloodBar.get())) bar->Show(record.blood, max);
  if (record.blood <= 0) {
    PlayHitNumFX(v, hit->isCriticalHit);
    OnActorDead();
    return;
  }
  PlayBetanRegularEffect(v, hit->isCriticalHit);
  if (mBrain == nullptr) return;
  // Only an actor without a command turns on its attacker; a busy one keeps its current order.
  if (!mBrain->CurrentCommand()) {
    mBrain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::CHASE_ATTACK, hit->attacker.get()));
  }
  // Draws 0 to 10 pass, 11 of 101 or about 10.9%. The current command is pushed again first, so
  // that BEATEN is the last one pushed.
  if (eng::Random::Range(0, 101) <= BEATEN_CHANCE) {
    mBrain->PushNewCommand(mBrain->CurrentCommand());
    mBrain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::BEATEN, nullptr));
  }
}

void ZombieBeatenProxy::OnActorDead() {
  ZombieObjectHolder* h = holder();
  const int r = eng::Random::Range(0, 101);
  // With dropChestPercent 30, draws 0 to 30 lead to the chest and 31 to 100 to the burst. Without
  // a brain nothing could run the chest command, so the actor bursts.
  if (h == nullptr || h->meta() == nullptr || r > h->meta()->dropChestPercent || mBrain == nullptr) {
    BurstAndRemove();
    return;
  }
  mBrain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::DIDE_CHEST, nullptr));
}

void ZombieBeatenProxy::BurstAndRemove() {
  ZombieObjectHolder* h = holder();
  if (h != nullptr && h->ExplodPrefab) {
    if (eng::GameObject* burst = eng::PoolManager::Spawn(h->ExplodPrefab, transform().position())) {
      ZombieSceneHooks::Explode(*burst);
    }
  }
  eng::Destroy(&gameObject());
  const auto& map = VoManger::instance().mapVo;
  if (h != nullptr && h->vo() && map && map->currentEnterBuildVo) {
    map->currentEnterBuildVo->TryToRemoveFromActiveStuffVo(h->vo());
  }
}

void ZombieBeatenProxy::OnDestroy() {
  if (!mIsSubscribed || mBrain == nullptr) return;
  mIsSubscribed = false;
  if (auto* tree = GetComponent<eng::bt::BehaviorTree>()) tree->UnregisterEvent(mHitHandler);
}
