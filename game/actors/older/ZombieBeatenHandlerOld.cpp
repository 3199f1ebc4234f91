/*
 * Applies damage to the zombie's record and mirrors it on the blood bar. A surviving zombie may
 * take the attacker as its target; a dead one is destroyed and its record leaves the current
 * building.
 */
#include "game/actors/older/ZombieBeatenHandlerOld.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/ZombieFacade.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/data/config/MetaActorInfo.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"

using Target = eng::Handle<eng::GameObject>;

void ZombieBeatenHandlerOld::DoInitialzie(eng::GameObject& actor) {
  mZombie = actor.GetComponent<ZombieFacade>();
  ZombieFacade* zombie = mZombie.get();
  if (zombie == nullptr) return;
  eng::GameObject* node = zombie->followNode.get();
  // The bar lives on the follow node, so that node must be made before this runs. Without a bar,
  // hits still count.
  eng::Transform* bar = node != nullptr ? node->transform().Find("BloodBar") : nullptr;
  mBloodBar = bar != nullptr ? bar->gameObject().GetComponent<ActorBloodBar>() : nullptr;
  if (ActorBloodBar* b = mBloodBar.get(); b != nullptr && zombie->vo && zombie->meta != nullptr) {
    b->Initialize(zombie->vo->blood, zombie->meta->blood);
  }
}

// Returns true only when this hit killed the zombie; ignored hits and survived ones both give
// false.
bool ZombieBeatenHandlerOld::HandleHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  ZombieFacade* zombie = mZombie.get();
  if (hit->attackValue <= 0 || zombie == nullptr || !zombie->vo) return false;
  ActorVo& record = *zombie->vo;
  record.SubBlood(hit->attackValue);
  // Without an actor row the blood left after the hit serves as the maximum.
  const int max = zombie->meta != nullptr ? zombie->meta->blood : record.blood;
  if (ActorBloodBar* bar = mBloodBar.get()) bar->Show(record.blood, max);
  if (record.blood <= 0) {
    eng::Destroy(&zombie->gameObject());
    const auto& map = VoManger::instance().mapVo;
    if (map && map->currentEnterBuildVo) map->currentEnterBuildVo->TryToRemoveFromActiveStuffVo(zombie->vo);
    return true;
  }
  eng::bt::BehaviorTree* tree = mBehaviorTree.get();
  // Written only while the tree holds no such value, so a second attacker does not replace the
  // first.
  if (tree != nullptr && tree->GetVariableValue<Target>(older::VAR_AIM_TARGET) == nullptr) {
    tree->SetVariableValue(older::VAR_AIM_TARGET, hit->attacker);
  }
  return false;
}
