/*
 * Ties text names to C++ types so that data can refer to the zombie classes by string.
 * RegisterZombieTypes is the single entry point: it registers the components directly, runs the
 * two file-local helpers for the behaviour-tree tasks, and ends with RegisterBossTypes, so a
 * caller of this function needs no separate call for that one. For a task, the template argument
 * gives the type and the string its name; Field then ties a further string to one member of that
 * type. No state is kept here, since the bindings go to the engine's two registries.
 */
#include "game/actors/zombie/ZombieTypes.h"

#include "engine/bt/TaskRegistry.h"
#include "engine/res/ComponentRegistry.h"
#include "game/actors/tasks/zombie/FindFirstAttableTargetZombieBD.h"
#include "game/actors/tasks/zombie/IsAimTargetEnemyZombieBD.h"
#include "game/actors/tasks/zombie/IsCanRunZombieCommand.h"
#include "game/actors/tasks/zombie/IsIgnoreAttackConfirmBD.h"
#include "game/actors/tasks/zombie/IsSameFloorBD.h"
#include "game/actors/tasks/zombie/IsTargetInRangeZombieBD.h"
#include "game/actors/tasks/zombie/IsTargetNotNullZombie.h"
#include "game/actors/tasks/zombie/RiotPoliceBrainBD.h"
#include "game/actors/tasks/zombie/TurnFaceToTargetZombieBD.h"
#include "game/actors/tasks/zombie/ZombieAttackTargetBD.h"
#include "game/actors/tasks/zombie/ZombieBrainBD.h"
#include "game/actors/tasks/zombie/ZombieDetectRoundBD.h"
#include "game/actors/tasks/zombie/ZombieDieBodyTurnToChestBD.h"
#include "game/actors/tasks/zombie/ZombieKeepCommandBD.h"
#include "game/actors/tasks/zombie/ZombieMoveBD.h"
#include "game/actors/tasks/zombie/ZombiePlayAlertEffectBD.h"
#include "game/actors/tasks/zombie/ZombiePopNextCommandBD.h"
#include "game/actors/tasks/zombie/ZombiePortalSameFloorWithAimTarget.h"
#include "game/actors/tasks/zombie/ZombieSetLiftAsMoveTarget.h"
#include "game/actors/tasks/zombie/ZombieSetPlayerAsTarget.h"
#include "game/actors/tasks/zombie/ZombieWaitBD.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/actors/zombie/ActorFxLifetime.h"
#include "game/actors/zombie/ActorHitNumEffect.h"
#include "game/actors/zombie/BasicZombieAttackProxy.h"
#include "game/actors/zombie/BossTypes.h"
#include "game/actors/zombie/RitoPoliceBeatenProxy.h"
#include "game/actors/zombie/ZombieBeatenProxy.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

namespace {

// A task registered without a Field call exposes no member by name here. Adding a public member to
// such a class is therefore not enough to make it settable from a tree; it also needs its own
// Field line.
void RegisterCommandTasks() {
  using eng::bt::RegisterTask;
  RegisterTask<ZombieBrainBD>("ZombieBrainBD");
  RegisterTask<RiotPoliceBrainBD>("RiotPoliceBrainBD");
  // The string and the member pointer are independent. The compiler catches a renamed member, but
  // a changed string still compiles and no longer matches trees that were written with the old
  // text.
  RegisterTask<ZombiePopNextCommandBD>("ZombiePopNextCommandBD").Field("brain", &ZombiePopNextCommandBD::brain);
  RegisterTask<ZombieKeepCommandBD>("ZombieKeepCommandBD").Field("brain", &ZombieKeepCommandBD::brain);
  RegisterTask<IsCanRunZombieCommand>("IsCanRunZombieCommand")
      .Field("runCommandType", &IsCanRunZombieCommand::runCommandType);
  RegisterTask<ZombieDetectRoundBD>("ZombieDetectRoundBD");
  RegisterTask<ZombiePlayAlertEffectBD>("ZombiePlayAlertEffectBD");
  RegisterTask<ZombieDieBodyTurnToChestBD>("ZombieDieBodyTurnToChestBD");
  // Chained Field calls belong to the task registered at the head of the statement, so both names
  // here bind members of ZombieWaitBD.
  RegisterTask<ZombieWaitBD>("ZombieWaitBD")
      .Field("seconds", &ZombieWaitBD::seconds)
      .Field("randomAdd", &ZombieWaitBD::randomAdd);
}

void RegisterMoveAndAttackTasks() {
  using eng::bt::RegisterTask;
  // Four tasks in this function use the text "targetType", each bound to the member of its own
  // class, so a field name only has to be distinct within one task.
  RegisterTask<FindFirstAttableTargetZombieBD>("FindFirstAttableTargetZombieBD")
      .Field("RayCastLayer", &FindFirstAttableTargetZombieBD::RayCastLayer)
      .Field("targetType", &FindFirstAttableTargetZombieBD::targetType);
  RegisterTask<IsTargetInRangeZombieBD>("IsTargetInRangeZombieBD")
      .Field("rangeType", &IsTargetInRangeZombieBD::rangeType)
      .Field("targetType", &IsTargetInRangeZombieBD::targetType);
  RegisterTask<IsTargetNotNullZombie>("IsTargetNotNullZombie").Field("targetType", &IsTargetNotNullZombie::targetType);
  RegisterTask<IsSameFloorBD>("IsSameFloorBD");
  RegisterTask<IsIgnoreAttackConfirmBD>("IsIgnoreAttackConfirmBD");
  RegisterTask<IsAimTargetEnemyZombieBD>("IsAimTargetEnemyZombieBD");
  RegisterTask<ZombieSetLiftAsMoveTarget>("ZombieSetLiftAsMoveTarget");
  RegisterTask<ZombiePortalSameFloorWithAimTarget>("ZombiePortalSameFloorWithAimTarget");
  RegisterTask<ZombieSetPlayerAsTarget>("ZombieSetPlayerAsTarget");
  RegisterTask<TurnFaceToTargetZombieBD>("TurnFaceToTargetZombieBD")
      .Field("targetType", &TurnFaceToTargetZombieBD::targetType);
  RegisterTask<ZombieAttackTargetBD>("ZombieAttackTargetBD").Field("attackType", &ZombieAttackTargetBD::attackType);
  RegisterTask<ZombieMoveBD>("ZombieMoveBD").Field("isMove", &ZombieMoveBD::isMove);
}

}  // namespace

void RegisterZombieTypes() {
  eng::ComponentRegistry::Register<ZombieObjectHolder>("ZombieObjectHolder");
  eng::ComponentRegistry::Register<ZombieBeatenProxy>("ZombieBeatenProxy");
  // This name is spelt "Rito" while the brain task is spelt "Riot"; data has to use each one
  // exactly as registered.
  eng::ComponentRegistry::Register<RitoPoliceBeatenProxy>("RitoPoliceBeatenProxy");
  eng::ComponentRegistry::Register<BasicZombieAttackProxy>("BasicZombieAttackProxy");
  eng::ComponentRegistry::Register<ActorBloodBar>("ActorBloodBar");
  eng::ComponentRegistry::Register<ActorHitNumEffect>("ActorHitNumEffect");
  eng::ComponentRegistry::Register<ActorFxLifetime>("ActorFxLifetime");
  RegisterCommandTasks();
  RegisterMoveAndAttackTasks();
  RegisterBossTypes();
}
