/*
 * Binds names used in templates, trees and animation clips to C++ types and members. Components,
 * state behaviours, clip events and tree tasks each have their own registry, and all are filled
 * from RegisterActorTypes. The two local helpers cover the shared tasks, while zombies, NPCs, the
 * player and weapons register theirs through their own functions. The strings are lookup keys for
 * the assets: renaming a C++ class is harmless, but changing its string breaks every asset that
 * uses it.
 */
#include "game/actors/ActorTypes.h"

#include "engine/anim/AnimationEventRegistry.h"
#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/res/ComponentRegistry.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/ActorFollowNode.h"
#include "game/actors/AnimationStateEventProxy.h"
#include "game/actors/BDAnimationEventProxy.h"
#include "game/actors/npc/NpcTypes.h"
#include "game/actors/player/PlayerTypes.h"
#include "game/actors/tasks/AnimationSetIntValue.h"
#include "game/actors/tasks/AnimationSetIntValueBD.h"
#include "game/actors/tasks/AnimationSetRandomIntValue.h"
#include "game/actors/tasks/AnimationTrigger.h"
#include "game/actors/tasks/AnimationTriggerBD.h"
#include "game/actors/tasks/AnimationWaitForEventBD.h"
#include "game/actors/tasks/BeatenThenBreak.h"
#include "game/actors/tasks/HasReceivedAnimationEvent.h"
#include "game/actors/tasks/IsExternalTreeNotNull.h"
#include "game/actors/tasks/SendEventBD.h"
#include "game/actors/tasks/SendEventWhenReturnBD.h"
#include "game/actors/tasks/WaitUntilReceiveAnimationEvent.h"
#include "game/actors/weapon/WeaponTypes.h"
#include "game/actors/zombie/ZombieTypes.h"

namespace {

// Tasks that send, await or test events. Each Field call ties a name in the tree data to the
// member that receives its value, so a member without a Field call keeps its C++ default.
void RegisterEventTasks() {
  using eng::bt::RegisterTask;
  // The three arguments are optional payload slots beside the event key; SendEventWhenReturnBD
  // below registers no such slots.
  RegisterTask<SendEventBD>("SendEventBD")
      .Field("eventKey", &SendEventBD::eventKey)
      .Field("isSendNotify", &SendEventBD::isSendNotify)
      .Field("argument1", &SendEventBD::argument1)
      .Field("argument2", &SendEventBD::argument2)
      .Field("argument3", &SendEventBD::argument3);
  RegisterTask<SendEventWhenReturnBD>("SendEventWhenReturnBD")
      .Field("eventKey", &SendEventWhenReturnBD::eventKey)
      .Field("isSendNotify", &SendEventWhenReturnBD::isSendNotify);
  RegisterTask<AnimationWaitForEventBD>("AnimationWaitForEventBD").Field("eventKey", &AnimationWaitForEventBD::eventKey);
  RegisterTask<WaitUntilReceiveAnimationEvent>("WaitUntilReceiveAnimationEvent")
      .Field("eventKey", &WaitUntilReceiveAnimationEvent::eventKey)
      .Field("isShowLog", &WaitUntilReceiveAnimationEvent::isShowLog);
  RegisterTask<HasReceivedAnimationEvent>("HasReceivedAnimationEvent")
      .Field("eventKey", &HasReceivedAnimationEvent::eventKey);
  // ExternalBehaviorTree is the engine's own task.
  RegisterTask<IsExternalTreeNotNull>("IsExternalTreeNotNull").Field("tree", &IsExternalTreeNotNull::tree);
}

// Tasks that set animator parameters. Those with a targetGameObject field let the tree name the
// object to act on, and the BD versions register no such field.
void RegisterAnimationTasks() {
  using eng::bt::RegisterTask;
  // The key "paramaterName" has to match the spelling in the tree data, so correcting it here
  // alone would leave the parameter unset.
  RegisterTask<AnimationSetIntValueBD>("AnimationSetIntValueBD")
      .Field("paramaterName", &AnimationSetIntValueBD::paramaterName)
      .Field("intValue", &AnimationSetIntValueBD::intValue);
  RegisterTask<AnimationSetIntValue>("AnimationSetIntValue")
      .Field("targetGameObject", &AnimationSetIntValue::targetGameObject)
      .Field("paramaterName", &AnimationSetIntValue::paramaterName)
      .Field("intValue", &AnimationSetIntValue::intValue);
  RegisterTask<AnimationSetRandomIntValue>("AnimationSetRandomIntValue")
      .Field("targetGameObject", &AnimationSetRandomIntValue::targetGameObject)
      .Field("paramaterName", &AnimationSetRandomIntValue::paramaterName)
      .Field("min", &AnimationSetRandomIntValue::min)
      .Field("max", &AnimationSetRandomIntValue::max)
      .Field("inclusive", &AnimationSetRandomIntValue::inclusive);
  RegisterTask<AnimationTriggerBD>("AnimationTriggerBD").Field("trigger", &AnimationTriggerBD::trigger);
  // The member pointer is taken from AnimationTriggerBD, so both task names fill the same
  // inherited trigger member.
  RegisterTask<AnimationTrigger>("AnimationTrigger").Field("trigger", &AnimationTriggerBD::trigger);
  // Registered without fields, so a tree can place this task but has nothing to configure on it.
  RegisterTask<BeatenThenBreak>("BeatenThenBreak");
}

}  // namespace

void RegisterActorTypes() {
  eng::ComponentRegistry::Register<ActorBTObjectHolderBasic>("ActorBTObjectHolderBasic");
  eng::ComponentRegistry::Register<ActorFollowNode>("ActorFollowNode");
  eng::ComponentRegistry::Register<BDAnimationEventProxy>("BDAnimationEventProxy");
  eng::StateMachineBehaviourRegistry::Register<AnimationStateEventProxy>("AnimationStateEventProxy");
  // The cast selects the overload that takes an int. Without it the address of an overloaded
  // method is ambiguous and the template argument cannot be deduced.
  eng::AnimationEventRegistry::Register<BDAnimationEventProxy>(
      "OnReceiveAnimationEvent", static_cast<void (BDAnimationEventProxy::*)(int)>(
                                     &BDAnimationEventProxy::OnReceiveAnimationEvent));
  RegisterEventTasks();
  RegisterAnimationTasks();
  // These add the types of the individual actor families on top of the shared ones above.
  RegisterZombieTypes();
  RegisterNpcTypes();
  RegisterPlayerTypes();
  RegisterWeaponTypes();
}
