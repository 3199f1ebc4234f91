/*
 * Sends one event to the tree and then, if asked, to the bus. The arguments are gathered once as
 * variables and converted separately for each receiver, as EventArg for the tree and std::any for
 * the bus.
 */
#include "game/actors/tasks/SendEventBD.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/EventTable.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Log.h"
#include "game/actors/tasks/BDNotify.h"
#include "game/actors/tasks/BDNotifyArgs.h"

#include <any>
#include <string>
#include <vector>

using eng::bt::TaskStatus;

void SendEventBD::OnAwake() { self = &gameObject(); }

TaskStatus SendEventBD::OnUpdate() {
  const std::string name = BDConfig::Name(eventKey);
  std::vector<const eng::bt::VariableBase*> values;
  for (const eng::bt::AnyShared* argument : {&argument1, &argument2, &argument3}) {
    // With argument1 and argument3 set but argument2 empty, only argument1 is sent.
    if (argument->IsEmpty()) break;
    values.push_back(argument->variable());
  }
  std::vector<eng::bt::EventArg> args;
  for (const auto* value : values) args.push_back(eng::bt::VariableEventArg(*value));
  tree().SendEvent(name, std::span<const eng::bt::EventArg>(args.data(), args.size()));
  if (isSendNotify) {
    std::vector<std::any> plain;
    for (const auto* value : values) {
      std::optional<std::any> converted = BDNotifyArgs::ToAny(*value);
      if (!converted) {
        eng::Log::Error("SendEventBD: \"" + name + "\" not sent on the bus: an argument of type " +
                        eng::bt::VariableTypes::NameOf(value->type()) + " has no plain-object form");
        // One argument without a plain form cancels the whole broadcast, so listeners do not get a
        // shortened list; the tree has already been sent the event.
        return TaskStatus::Success;
      }
      plain.push_back(std::move(*converted));
    }
    BroadcastTreeEventOnBus(name, plain);
  }
  return TaskStatus::Success;
}
