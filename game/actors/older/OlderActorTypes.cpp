/*
 * Ties string names to C++ types and member pointers, so that components and tree tasks can be
 * looked up by name. The one public function registers the tree variable types, then the
 * components, then the tasks in three groups kept in the unnamed namespace. A task registration
 * yields an object whose Field calls chain, adding one named member after another. Nothing is
 * stored here; the results live in the engine's registries.
 */
#include "game/actors/older/OlderActorTypes.h"

#include "engine/bt/TaskRegistry.h"
#include "engine/res/ComponentRegistry.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/PlayerFacade.h"
#include "game/actors/older/ZombieFacade.h"
#include "game/actors/older/tasks/AimAttackUntilCoolDown.h"
#include "game/actors/older/tasks/CollisionTagRelay.h"
#include "game/actors/older/tasks/EvaluateCurrentAttackTarget.h"
#include "game/actors/older/tasks/FindTargetInRange.h"
#include "game/actors/older/tasks/HandleHitInfo.h"
#include "game/actors/older/tasks/IsHaveBullet.h"
#include "game/actors/older/tasks/IsHaveHitInfo.h"
#include "game/actors/older/tasks/IsHitObjectWithTag.h"
#include "game/actors/older/tasks/IsNoNeedChangeAttackTarget.h"
#include "game/actors/older/tasks/IsRunCommand.h"
#include "game/actors/older/tasks/IsTargetInRange.h"
#include "game/actors/older/tasks/IsTrigger.h"
#include "game/actors/older/tasks/KeepMoveActor.h"
#include "game/actors/older/tasks/PopNextCommand.h"
#include "game/actors/older/tasks/SendBDEvent.h"
#include "game/actors/older/tasks/SendEventWhenReturn.h"
#include "game/actors/older/tasks/StopMoveActor.h"
#include "game/actors/older/tasks/SyncCommanToShareVariable.h"
#include "game/actors/older/tasks/TestLocAction.h"
#include "game/actors/older/tasks/TurnActorFaceToTarget.h"
#include "game/actors/older/tasks/UseInteractiveItem.h"

namespace {

using eng::bt::RegisterTask;

// Adds the search fields that several target tasks have in common. T appears only in the body, as
// owner of the member pointers, so it can't be deduced and callers write it out, as in
// SearchFields<FindTargetInRange>(find). T must have members with exactly these three names, or
// the call doesn't compile.
template <class T>
auto& SearchFields(auto& type) {
  // The auto& parameter doesn't bind to a temporary, so the registration has to sit in a named
  // variable first. The auto& return likewise needs the last Field call to give an lvalue.
  return type.Field("searchLayer", &T::searchLayer)
      .Field("actorTagList", &T::actorTagList)
      .Field("obstacleTagList", &T::obstacleTagList);
}

// In each pair the string is the lookup name and the member pointer says where the value goes.
// Renaming a C++ member therefore leaves the string as it was, while changing a string cuts off
// whatever still uses the old one.
void RegisterCommandTasks() {
  using namespace older;
  // These two names are spelled like VAR_COMMAND_STACK and VAR_CURRENT_COMMAND in OlderTreeTypes.h
  // but written out here, so changing those constants does not change the field names.
  RegisterTask<PopNextCommand>("older.PopNextCommand")
      .Field("commandStack", &PopNextCommand::commandStack)
      .Field("currentCommand", &PopNextCommand::currentCommand);
  RegisterTask<IsRunCommand>("older.IsRunCommand")
      .Field("currentCommand", &IsRunCommand::currentCommand)
      .Field("runType", &IsRunCommand::runType);
  // The registered string repeats the spelling of the class, and a lookup has to use that same
  // spelling.
  RegisterTask<SyncCommanToShareVariable>("older.SyncCommanToShareVariable")
      .Field("currentCommand", &SyncCommanToShareVariable::currentCommand)
      .Field("aimTarget", &SyncCommanToShareVariable::aimTarget)
      .Field("aimPosV2", &SyncCommanToShareVariable::aimPosV2)
      .Field("localRangeVariable", &SyncCommanToShareVariable::localRangeVariable)
      .Field("isPlayUseInteractiveItemAnimation", &SyncCommanToShareVariable::isPlayUseInteractiveItemAnimation);
  RegisterTask<IsTrigger>("older.IsTrigger").Field("trigger", &IsTrigger::trigger);
  RegisterTask<IsHaveBullet>("older.IsHaveBullet").Field("vo", &IsHaveBullet::vo);
  RegisterTask<UseInteractiveItem>("older.UseInteractiveItem").Field("target", &UseInteractiveItem::target);
  RegisterTask<HandleHitInfo>("older.HandleHitInfo").Field("hitInfoList", &HandleHitInfo::hitInfoList);
  RegisterTask<IsHaveHitInfo>("older.IsHaveHitInfo").Field("variable", &IsHaveHitInfo::variable);
  RegisterTask<TestLocAction>("older.TestLocAction").Field("param", &TestLocAction::param);
  // The arguments are three separate fields rather than a list, so an event set up through them
  // carries at most three.
  RegisterTask<SendBDEvent>("older.SendBDEvent")
      .Field("targetGameObject", &SendBDEvent::targetGameObject)
      .Field("eventKey", &SendBDEvent::eventKey)
      .Field("argument1", &SendBDEvent::argument1)
      .Field("argument2", &SendBDEvent::argument2)
      .Field("argument3", &SendBDEvent::argument3);
  RegisterTask<SendEventWhenReturn>("older.SendEventWhenReturn")
      .Field("eventKey", &SendEventWhenReturn::eventKey)
      .Field("isShowLog", &SendEventWhenReturn::isShowLog);
}

// Tasks that use SearchFields are held in a local first, so that their own fields and the common
// ones end up on the same registration.
void RegisterTargetTasks() {
  using namespace older;
  auto find = RegisterTask<FindTargetInRange>("older.FindTargetInRange");
  find.Field("vo", &FindTargetInRange::vo)
      .Field("rangeType", &FindTargetInRange::rangeType)
      .Field("isBothDirection", &FindTargetInRange::isBothDirection)
      .Field("isOnlyCheckFirstOne", &FindTargetInRange::isOnlyCheckFirstOne)
      .Field("returnedObject", &FindTargetInRange::returnedObject);
  SearchFields<FindTargetInRange>(find);
  auto keep = RegisterTask<IsNoNeedChangeAttackTarget>("older.IsNoNeedChangeAttackTarget");
  keep.Field("vo", &IsNoNeedChangeAttackTarget::vo)
      .Field("aimTarget", &IsNoNeedChangeAttackTarget::aimTarget)
      .Field("attackTarget", &IsNoNeedChangeAttackTarget::attackTarget);
  SearchFields<IsNoNeedChangeAttackTarget>(keep);
  // Exposes the same six field names as IsNoNeedChangeAttackTarget: three of its own and three
  // from SearchFields.
  auto evaluate = RegisterTask<EvaluateCurrentAttackTarget>("older.EvaluateCurrentAttackTarget");
  evaluate.Field("vo", &EvaluateCurrentAttackTarget::vo)
      .Field("aimTarget", &EvaluateCurrentAttackTarget::aimTarget)
      .Field("attackTarget", &EvaluateCurrentAttackTarget::attackTarget);
  SearchFields<EvaluateCurrentAttackTarget>(evaluate);
  // Does not go through SearchFields: this task is handed its target or position, so no layer or
  // tag lists are registered for it.
  RegisterTask<IsTargetInRange>("older.IsTargetInRange")
      .Field("aimType", &IsTargetInRange::aimType)
      .Field("target", &IsTargetInRange::target)
      .Field("targetPosV2", &IsTargetInRange::targetPosV2)
      .Field("vo", &IsTargetInRange::vo)
      .Field("rangeType", &IsTargetInRange::rangeType)
      .Field("isUseLocalRangeVariable", &IsTargetInRange::isUseLocalRangeVariable)
      .Field("localRangeVariable", &IsTargetInRange::localRangeVariable)
      .Field("isBothDirection", &IsTargetInRange::isBothDirection)
      .Field("isCheckSameFloor", &IsTargetInRange::isCheckSameFloor);
  RegisterTask<IsHitObjectWithTag>("older.IsHitObjectWithTag").Field("checkTagList", &IsHitObjectWithTag::checkTagList);
}

// KeepMoveActor and TurnActorFaceToTarget both register aimType next to an object field and a
// position field, under different names: moveToTarget and moveToPosV2 in one, target and
// targetPosV2 in the other.
void RegisterMoveTasks() {
  using namespace older;
  RegisterTask<KeepMoveActor>("older.KeepMoveActor")
      .Field("targetGameObject", &KeepMoveActor::targetGameObject)
      .Field("aimType", &KeepMoveActor::aimType)
      .Field("moveToTarget", &KeepMoveActor::moveToTarget)
      .Field("moveToPosV2", &KeepMoveActor::moveToPosV2)
      .Field("vo", &KeepMoveActor::vo);
  RegisterTask<TurnActorFaceToTarget>("older.TurnActorFaceToTarget")
      .Field("targetGameObject", &TurnActorFaceToTarget::targetGameObject)
      .Field("aimType", &TurnActorFaceToTarget::aimType)
      .Field("target", &TurnActorFaceToTarget::target)
      .Field("targetPosV2", &TurnActorFaceToTarget::targetPosV2)
      .Field("vo", &TurnActorFaceToTarget::vo);
  // Registered by name alone, with no fields to set.
  RegisterTask<StopMoveActor>("older.StopMoveActor");
  RegisterTask<AimAttackUntilCoolDown>("older.AimAttackUntilCoolDown").Field("vo", &AimAttackUntilCoolDown::vo);
}

}  // namespace

void RegisterOlderActorTypes() {
  // Variable types go in ahead of the tasks whose fields may hold them; keep this order when
  // adding a group.
  older::RegisterTreeTypes();
  // Components are registered without the "older." prefix that the tasks carry, and their classes
  // are named without a namespace here.
  eng::ComponentRegistry::Register<PlayerFacade>("PlayerFacade");
  eng::ComponentRegistry::Register<ZombieFacade>("ZombieFacade");
  eng::ComponentRegistry::Register<CollisionTagRelay>("CollisionTagRelay");
  RegisterCommandTasks();
  RegisterTargetTasks();
  RegisterMoveTasks();
}
