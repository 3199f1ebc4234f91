/*
 * Sends the event whatever status the child returned, before that status is handed back unchanged;
 * the log line carries both.
 */
#include "game/actors/older/tasks/SendEventWhenReturn.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Log.h"

#include <string>

namespace older {

eng::bt::TaskStatus SendEventWhenReturn::Decorate(eng::bt::TaskStatus status) {
  const std::string name = BDConfig::Name(eventKey);
  if (isShowLog) eng::Log::Info("SendEventWhenReturn: " + name + " (" + eng::bt::ToString(status) + ")");
  tree().SendEvent(name);
  return status;
}

}  // namespace older
