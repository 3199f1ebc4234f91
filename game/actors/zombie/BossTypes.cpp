/*
 * Ties names to the component and tree task classes of the bosses and special zombies, so that
 * they can be looked up by string. Components and tasks go into two separate registries, and a
 * task can also bind named fields to its members. RegisterBossTypes is the single entry point and
 * has to run before anything asks for one of these names.
 */
#include "game/actors/zombie/BossTypes.h"

#include "engine/bt/TaskRegistry.h"
#include "engine/res/ComponentRegistry.h"
#include "game/actors/tasks/zombie/ChiefAttackTargetBD.h"
#include "game/actors/tasks/zombie/InterruptSkill2ToWhenReturn.h"
#include "game/actors/tasks/zombie/IsCanRunBossSkill.h"
#include "game/actors/tasks/zombie/IsCanRunZombieSkill2BD.h"
#include "game/actors/tasks/zombie/IsDuringSober.h"
#include "game/actors/tasks/zombie/IsHitDoorOrWallBD.h"
#include "game/actors/tasks/zombie/WitchSwitchSleepSober.h"
#include "game/actors/tasks/zombie/ZombieIdelWanderBD.h"
#include "game/actors/tasks/zombie/ZombieSkill2AttackTargetBD.h"
#include "game/actors/zombie/BoomerZombieAttackProxy.h"
#include "game/actors/zombie/BoomerZombieBeatenProxy.h"
#include "game/actors/zombie/BrickManSkill2AttackProxy.h"
#include "game/actors/zombie/ChiefAttackProxy.h"
#include "game/actors/zombie/ChiefSkillBullet.h"
#include "game/actors/zombie/DogKingAttackProxy.h"
#include "game/actors/zombie/LickerSkill2AttackProxy.h"
#include "game/actors/zombie/MonkeyLazyStart.h"
#include "game/actors/zombie/MonkyBossAttackProxy.h"
#include "game/actors/zombie/SummonBuff.h"
#include "game/actors/zombie/SweeperAttackProxy.h"
#include "game/actors/zombie/ThrowZombieAttackProxy.h"
#include "game/actors/zombie/ZombieThrowItem.h"

namespace {

// The string is the lookup key and has to match the name used by whoever asks for the component.
// Renaming a class does not change its key, so the two can be changed separately.
void RegisterComponents() {
  using eng::ComponentRegistry;
  // Each concrete attack class has its own line even where classes share a base: ChiefAttackProxy
  // and DogKingAttackProxy both derive from BasicZombieAttackProxy, but each needs its own key.
  ComponentRegistry::Register<ChiefAttackProxy>("ChiefAttackProxy");
  ComponentRegistry::Register<ThrowZombieAttackProxy>("ThrowZombieAttackProxy");
  ComponentRegistry::Register<BoomerZombieAttackProxy>("BoomerZombieAttackProxy");
  ComponentRegistry::Register<DogKingAttackProxy>("DogKingAttackProxy");
  ComponentRegistry::Register<MonkyBossAttackProxy>("MonkyBossAttackProxy");
  ComponentRegistry::Register<SweeperAttackProxy>("SweeperAttackProxy");
  ComponentRegistry::Register<BoomerZombieBeatenProxy>("BoomerZombieBeatenProxy");
  // Second skills derive from BasicZombieSkill2AttackProxy, not from the attack classes above, so
  // an actor can carry one beside its normal attack component.
  ComponentRegistry::Register<BrickManSkill2AttackProxy>("BrickManSkill2AttackProxy");
  ComponentRegistry::Register<LickerSkill2AttackProxy>("LickerSkill2AttackProxy");
  ComponentRegistry::Register<ZombieThrowItem>("ZombieThrowItem");
  ComponentRegistry::Register<ChiefSkillBullet>("ChiefSkillBullet");
  ComponentRegistry::Register<SummonBuff>("SummonBuff");
  ComponentRegistry::Register<MonkeyLazyStart>("MonkeyLazyStart");
}

// A task's parameters are reachable by name only if they are bound with Field; a task registered
// without it exposes none here.
void RegisterTasks() {
  using eng::bt::RegisterTask;
  RegisterTask<IsCanRunBossSkill>("IsCanRunBossSkill");
  RegisterTask<IsCanRunZombieSkill2BD>("IsCanRunZombieSkill2BD");
  RegisterTask<ZombieSkill2AttackTargetBD>("ZombieSkill2AttackTargetBD");
  RegisterTask<InterruptSkill2ToWhenReturn>("InterruptSkill2ToWhenReturn");
  // The bound name is a string paired with a member pointer, so renaming the member breaks the
  // build while changing the string silently changes the key.
  RegisterTask<ChiefAttackTargetBD>("ChiefAttackTargetBD")
      .Field("SkillBulletPrefab", &ChiefAttackTargetBD::SkillBulletPrefab);
  RegisterTask<WitchSwitchSleepSober>("WitchSwitchSleepSober");
  RegisterTask<IsDuringSober>("IsDuringSober").Field("Target", &IsDuringSober::Target);
  RegisterTask<IsHitDoorOrWallBD>("IsHitDoorOrWallBD").Field("raycastType", &IsHitDoorOrWallBD::raycastType);
  // Five fields are chained on one registration, since each Field call returns something the next
  // can be called on.
  RegisterTask<ZombieIdelWanderBD>("ZombieIdelWanderBD")
      .Field("wanderChance", &ZombieIdelWanderBD::wanderChance)
      .Field("pauseMin", &ZombieIdelWanderBD::pauseMin)
      .Field("pauseMax", &ZombieIdelWanderBD::pauseMax)
      .Field("walkMin", &ZombieIdelWanderBD::walkMin)
      .Field("walkMax", &ZombieIdelWanderBD::walkMax);
}

}  // namespace

void RegisterBossTypes() {
  RegisterComponents();
  RegisterTasks();
}
