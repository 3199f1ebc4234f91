/*
 * Settles the receiving tree at start, then sends it the event on each update.
 */
#include "game/actors/older/tasks/SendBDEvent.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/EventTable.h"

#include <string>
#include <vector>

namespace older {

void SendBDEvent::OnStart() {
  eng::GameObject* target = targetGameObject.Value().get();
  // A target without a behavior tree gives null, not the task's own tree; OnUpdate then sends
  // nothing and still succeeds.
  mTree = target != nullptr ? target->GetComponent<eng::bt::BehaviorTree>() : &tree();
}

eng::bt::TaskStatus SendBDEvent::OnUpdate() {
  eng::bt::BehaviorTree* receiver = mTree.get();
  if (receiver == nullptr) return eng::bt::TaskStatus::Success;
  std::vector<eng::bt::EventArg> args;
  for (const eng::bt::AnyShared* argument : {&argument1, &argument2, &argument3}) {
    // The first empty argument ends the list: with argument2 empty, argument3 is not sent either.
    if (argument->IsEmpty()) break;
    args.push_back(eng::bt::VariableEventArg(*argument->variable()));
  }
  receiver->SendEvent(BDConfig::Name(eventKey), std::span<const eng::bt::EventArg>(args.data(), args.size()));
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
