/*
 * Sends its event from Decorate, first to the tree and then, if asked, to the bus.
 */
#include "game/actors/tasks/SendEventWhenReturnBD.h"

#include "engine/bt/BehaviorTree.h"
#include "game/actors/tasks/BDNotify.h"

#include <string>

eng::bt::TaskStatus SendEventWhenReturnBD::Decorate(eng::bt::TaskStatus status) {
  const std::string name = BDConfig::Name(eventKey);
  tree().SendEvent(name);
  if (isSendNotify) BroadcastTreeEventOnBus(name, {});
  return status;
}
