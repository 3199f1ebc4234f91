/*
 * Enters the player's components, behaviour-tree tasks and command variable type in the engine's
 * registries. The call has to come before anything looks up one of these names. A new player
 * component or task that is to be found by name needs its own line here.
 */
#include "game/actors/player/PlayerTypes.h"

#include "engine/bt/TaskRegistry.h"
#include "engine/bt/VariableTypes.h"
#include "engine/res/ComponentRegistry.h"
#include "game/actors/player/ActorGainTextEffect.h"
#include "game/actors/player/ActorSpriteFlash.h"
#include "game/actors/player/GameObjectTouchNotify.h"
#include "game/actors/player/GunBulletIconCp.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerFashionClothMonitor.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/player/ChangeWeaponActionBD.h"
#include "game/actors/tasks/player/EatItemActionBD.h"
#include "game/actors/tasks/player/IsCanRunCommandBD.h"
#include "game/actors/tasks/player/IsCommandTargetNotNull.h"
#include "game/actors/tasks/player/IsHaveBullet.h"
#include "game/actors/tasks/player/IsInAttackRange.h"
#include "game/actors/tasks/player/IsNearTarget.h"
#include "game/actors/tasks/player/IsPlaySearchAnimationBD.h"
#include "game/actors/tasks/player/MoveOrStopActorBD.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/actors/tasks/player/PlayerPopNextCommandBD.h"
#include "game/actors/tasks/player/SearchItemBD.h"
#include "game/actors/tasks/player/SendPlayerEnterAttackNotify.h"
#include "game/actors/tasks/player/SendPlayerEnterSearchNotify.h"
#include "game/actors/tasks/player/SetMoveArgDuringAttack.h"
#include "game/actors/tasks/player/StopActorMoveWhenReturn.h"
#include "game/actors/tasks/player/ThrowItemActionBD.h"
#include "game/actors/tasks/player/TurnFaceToTargetBD.h"
#include "game/actors/tasks/player/Inverter.h"
#include "game/actors/tasks/player/UntilFailure.h"
#include "game/actors/tasks/player/WrapTaskAction.h"

#include <memory>

void RegisterPlayerTypes() {
  // The string is the lookup key and the compiler does not tie it to the class. If a class is
  // renamed, the string has to stay as it is, or data that uses the old name no longer finds it.
  eng::ComponentRegistry::Register<PlayerObjectHolder>("PlayerObjectHolder");
  eng::ComponentRegistry::Register<GameObjectTouchNotify>("GameObjectTouchNotify");
  eng::ComponentRegistry::Register<PlayerFashionClothMonitor>("PlayerFashionClothMonitor");
  eng::ComponentRegistry::Register<ActorGainTextEffect>("ActorGainTextEffect");
  eng::ComponentRegistry::Register<ActorSpriteFlash>("ActorSpriteFlash");
  eng::ComponentRegistry::Register<GunBulletIconCp>("GunBulletIconCp");
  // This key is not the plain class name, so it cannot be derived from the type. The value is a
  // shared_ptr: copying the variable leaves both copies pointing at the same command record.
  eng::bt::VariableTypes::Register<std::shared_ptr<PlayerCommandArgBD>>("SharedPlayerCommandArgBD");

  using eng::bt::RegisterTask;
  RegisterTask<PlayerBrainBD>("PlayerBrainBD");
  // Field ties a name to a member through a member pointer. Renaming the member breaks the build
  // here, while a changed string is not noticed by the compiler.
  RegisterTask<PlayerPopNextCommandBD>("PlayerPopNextCommandBD")
      .Field("brain", &PlayerPopNextCommandBD::brain)
      .Field("weaponType", &PlayerPopNextCommandBD::weaponType);
  RegisterTask<IsCanRunCommandBD>("IsCanRunCommandBD").Field("runCommandType", &IsCanRunCommandBD::runCommandType);
  RegisterTask<IsCommandTargetNotNull>("IsCommandTargetNotNull");
  // The id picks the action that the wrapper runs, so it has to match that action's GetID. This is
  // why RealPlayerAimBD and RealPlayerAttackTargetBD have no line of their own here.
  RegisterTask<WrapTaskAction>("WrapTaskAction").Field("id", &WrapTaskAction::id);
  RegisterTask<MoveOrStopActorBD>("MoveOrStopActorBD").Field("isMove", &MoveOrStopActorBD::isMove);
  // From here on the tasks are registered without fields. A member added to one of them needs a
  // Field call here before it can be set by name.
  RegisterTask<StopActorMoveWhenReturn>("StopActorMoveWhenReturn");
  RegisterTask<TurnFaceToTargetBD>("TurnFaceToTargetBD");
  RegisterTask<IsNearTarget>("IsNearTarget");
  RegisterTask<IsInAttackRange>("IsInAttackRange");
  RegisterTask<IsHaveBullet>("IsHaveBullet");
  RegisterTask<IsPlaySearchAnimationBD>("IsPlaySearchAnimationBD");
  RegisterTask<SetMoveArgDuringAttack>("SetMoveArgDuringAttack");
  RegisterTask<SendPlayerEnterAttackNotify>("SendPlayerEnterAttackNotify");
  RegisterTask<SendPlayerEnterSearchNotify>("SendPlayerEnterSearchNotify");
  RegisterTask<SearchItemBD>("SearchItemBD");
  RegisterTask<EatItemActionBD>("EatItemActionBD");
  RegisterTask<ThrowItemActionBD>("ThrowItemActionBD");
  RegisterTask<ChangeWeaponActionBD>("ChangeWeaponActionBD");
  RegisterTask<UntilFailure>("UntilFailure");
  RegisterTask<Inverter>("Inverter");
}
