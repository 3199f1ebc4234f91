#include "game/actors/zombie/RitoPoliceBeatenProxy.h"

#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/data/rules/HitInfoData.h"

void RitoPoliceBeatenProxy::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  if (hit && mObjectHolderBasic != nullptr && mObjectHolderBasic->IsMoveActorBySpeed) {
    // An area hit hands the same record to every target: change a copy.
    auto shielded = std::make_shared<HitInfoData>(*hit);
    shielded->attackValue = 1;
    ZombieBeatenProxy::OnReceiveHitInfo(shielded);
    return;
  }
  ZombieBeatenProxy::OnReceiveHitInfo(hit);
}
